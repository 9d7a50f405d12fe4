/*
 * Keeps the whole desktop in one vector, front window first, and answers queries by searching it.
 * Requests that show, move, activate or message a window are logged before anything else, so the
 * log holds them even when the window is missing or does not obey. Adding, destroying and moving
 * windows shift the vector's elements, so pointers and references into it are good only until the
 * next such call.
 */
#include "tests/fakes/FakeWindowManager.h"

#include <algorithm>

namespace hushpane::fake {

// The new window goes to the back of the stack. Handles are not checked for duplicates, and Find
// would return the one nearer the front.
FakeWindow& FakeWindowManager::Add(FakeWindow window) {
    windows_.push_back(std::move(window));
    return windows_.back();
}

void FakeWindowManager::Destroy(WindowHandle handle) {
    std::erase_if(windows_, [handle](const FakeWindow& w) { return w.handle == handle; });
}

FakeWindow* FakeWindowManager::Find(WindowHandle handle) {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [handle](const FakeWindow& w) { return w.handle == handle; });
    return it == windows_.end() ? nullptr : &*it;
}

// A window with a parent is a child and is left out, as are message-only windows.
std::vector<WindowHandle> FakeWindowManager::Stack() {
    std::vector<WindowHandle> topLevel;
    for (const FakeWindow& w : windows_) {
        if (w.parent == kNoWindow && !w.messageOnly) topLevel.push_back(w.handle);
    }
    return topLevel;
}

void FakeWindowManager::EnumerateTopLevelWindows(const std::function<void(WindowHandle)>& visit) {
    // Walks a copy of the handles, so visit may add, move or destroy windows. One destroyed on the
    // way is still visited by its handle.
    for (WindowHandle handle : Stack()) visit(handle);
}

void FakeWindowManager::EnumerateMessageOnlyWindows(
    const std::function<void(WindowHandle)>& visit) {
    // Walks the table itself, so visit must leave the set of windows and their order alone.
    for (const FakeWindow& w : windows_) {
        if (w.messageOnly) visit(w.handle);
    }
}

WindowHandle FakeWindowManager::FindTopLevelWindow(const std::string& className) {
    for (const FakeWindow& w : windows_) {
        if (w.parent == kNoWindow && w.className == className) return w.handle;
    }
    return kNoWindow;
}

bool FakeWindowManager::IsWindow(WindowHandle window) {
    return Find(window) != nullptr;
}

bool FakeWindowManager::IsWindowVisible(WindowHandle window) {
    return Visible(window);
}

std::string FakeWindowManager::GetWindowTextAnsi(WindowHandle window, int bufferSize) {
    const FakeWindow* w = Find(window);
    // Without the size check, a bufferSize of 0 would turn into a huge length below and return the
    // whole title.
    if (!w || bufferSize <= 0) return {};
    // One place goes to the terminator: a bufferSize of 5 gives at most 4 characters.
    return w->title.substr(0, static_cast<std::size_t>(bufferSize - 1));
}

void FakeWindowManager::ShowWindow(WindowHandle window, ShowCommand command) {
    const bool show = command == ShowCommand::ShowNoActivate;
    log_.Add((show ? "show " : "hide ") + std::to_string(window));
    // A hung window's thread takes the request once it runs again, which a test does not wait
    // for: it stays as it was.
    if (FakeWindow* w = Find(window); w && !w->hung && !w->refusesRequests) w->visible = show;
}

std::string FakeWindowManager::GetWindowClassName(WindowHandle window) {
    // Counted before the lookup, so questions about a missing window count too.
    ++classAsked[window];
    const FakeWindow* w = Find(window);
    return w ? w->className : std::string();
}

std::uint32_t FakeWindowManager::GetWindowProcessId(WindowHandle window) {
    const FakeWindow* w = Find(window);
    return w ? w->processId : 0;
}

bool FakeWindowManager::IsHung(WindowHandle window) {
    const FakeWindow* w = Find(window);
    return w && w->hung;
}

bool FakeWindowManager::IsTopmost(WindowHandle window) {
    const FakeWindow* w = Find(window);
    return w && w->topmost;
}

std::optional<std::uint32_t> FakeWindowManager::GetCloakedState(WindowHandle window) {
    const FakeWindow* w = Find(window);
    // A missing window and one whose state cannot be read give the same empty answer.
    return w ? w->cloaked : std::nullopt;
}

void FakeWindowManager::PlaceBelow(WindowHandle window, WindowHandle above) {
    log_.Add("place " + std::to_string(window) + " below " +
             (above == kNoWindow ? std::string("top") : std::to_string(above)));
    const FakeWindow* moving = Find(window);
    if (!moving || moving->hung || moving->refusesRequests) return;
    // Copied first, because Destroy invalidates moving. Taking the window out before the search
    // means the place is found among the others alone.
    FakeWindow moved = *moving;
    Destroy(window);
    auto at = windows_.begin();
    if (above == kNoWindow) {
        // The top of its group: below every always-on-top window unless it is one.
        if (!moved.topmost) {
            // With T always on top, placing B at the top of T, A, B gives T, B, A.
            at = std::find_if(windows_.begin(), windows_.end(),
                              [](const FakeWindow& w) { return !w.topmost; });
        }
    } else {
        // Placing A below B in A, B, C gives B, A, C. When above is not in the table, or is the
        // moved window itself, the search ends at the back and the window goes there.
        at = std::find_if(windows_.begin(), windows_.end(),
                          [above](const FakeWindow& w) { return w.handle == above; });
        if (at != windows_.end()) ++at;
    }
    windows_.insert(at, std::move(moved));
}

void FakeWindowManager::SetForegroundWindow(WindowHandle window) {
    log_.Add("foreground " + std::to_string(window));
    // The stack is left as it is; activating a window does not bring it to the front here.
    foreground = window;
}

std::intptr_t FakeWindowManager::SendWindowMessage(WindowHandle window, std::uint32_t message,
                                                   std::uintptr_t wParam, std::intptr_t lParam) {
    log_.Add("send " + std::to_string(message) + " to " + std::to_string(window));
    // Recorded whether or not the window exists or is hung; the answer is 0 in each case.
    sent.push_back({window, message, wParam, lParam});
    return 0;
}

void FakeWindowManager::PostWindowMessage(WindowHandle window, std::uint32_t message,
                                          std::uintptr_t wParam, std::intptr_t lParam) {
    log_.Add("post " + std::to_string(message) + " to " + std::to_string(window));
    posted.push_back({window, message, wParam, lParam});
}

}  // namespace hushpane::fake
