#pragma once

#include <cstdint>
#include <list>

#include "hiding/ClearedScreen.h"

namespace hushpane {

// The screen cleared now, if any, and those whose show is still on its way back: the
// notification area comes back from another thread, so the next hide may come first, and for a
// moment two screens exist. A volume no device could take back keeps its screen until a later
// show puts it back.
class ClearedScreens {
  public:
    // A hide press: a new screen, the one cleared from now on.
    ClearedScreen& Clear();
    // The screen cleared now; null while the screen shows.
    ClearedScreen* Cleared();
    // A show press: the screen cleared now is on its way back from here on; null when none is.
    ClearedScreen* StartShow();
    // The screen the last show press started bringing back, while it is not back yet.
    ClearedScreen* Showing() { return Find(lastShownId_); }
    // The screen that press made, until it is back; null after.
    ClearedScreen* Find(std::uint32_t id);
    // The screen holding a volume to put back, if any: there is only ever one.
    ClearedScreen* OwingVolume();
    // Lets go of every screen that is back.
    void EndThoseBack();

    // Oldest first.
    const std::list<ClearedScreen>& All() const { return screens_; }

  private:
    // A list, so that a screen stays where it is while others come and go.
    std::list<ClearedScreen> screens_;
    std::uint32_t lastId_ = 0;
    std::uint32_t lastShownId_ = 0;
};

}  // namespace hushpane
