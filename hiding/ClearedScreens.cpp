/*
 * Keeps the screens in press order, newest last; a show press only marks its screen, which stays
 * listed until EndThoseBack finds it back.
 */
#include "hiding/ClearedScreens.h"

#include <algorithm>

namespace hushpane {

ClearedScreen& ClearedScreens::Clear() {
    ClearedScreen& screen = screens_.emplace_back();
    // Ids start at 1, so the initial lastShownId_ of 0 finds no screen.
    screen.id = ++lastId_;
    return screen;
}

ClearedScreen* ClearedScreens::Cleared() {
    if (screens_.empty() || screens_.back().showing) return nullptr;
    return &screens_.back();
}

ClearedScreen* ClearedScreens::StartShow() {
    ClearedScreen* screen = Cleared();
    if (screen == nullptr) return nullptr;
    screen->showing = true;
    // Kept as an id, not a pointer, since the screen may be removed before it is asked for.
    lastShownId_ = screen->id;
    return screen;
}

ClearedScreen* ClearedScreens::Find(std::uint32_t id) {
    const auto found = std::find_if(screens_.begin(), screens_.end(),
                                    [id](const ClearedScreen& screen) { return screen.id == id; });
    return found == screens_.end() ? nullptr : &*found;
}

ClearedScreen* ClearedScreens::OwingVolume() {
    const auto found =
        std::find_if(screens_.begin(), screens_.end(),
                     [](const ClearedScreen& screen) { return screen.savedVolume != 0; });
    return found == screens_.end() ? nullptr : &*found;
}

void ClearedScreens::EndThoseBack() {
    // Pointers to a removed screen dangle from here on.
    screens_.remove_if([](const ClearedScreen& screen) { return screen.IsBack(); });
}

}  // namespace hushpane
