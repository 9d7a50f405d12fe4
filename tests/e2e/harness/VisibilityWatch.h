#pragma once

#include <windows.h>

#include <functional>
#include <utility>

namespace hushpane::e2e {

// Remembers whether a window was ever seen visible, and ever seen hidden, over all the times
// it was sampled. Sampling on every poll of a wait catches states a single look at the end
// would miss, e.g. a window that flashed up in between.
class VisibilityWatch {
  public:
    // find returns the window to look at, or null while there is none.
    explicit VisibilityWatch(std::function<HWND()> find) : find_(std::move(find)) {}
    explicit VisibilityWatch(HWND window) : find_([window] { return window; }) {}

    void Sample() {
        const HWND window = find_();
        if (window == nullptr) return;
        (IsWindowVisible(window) ? seenVisible_ : seenHidden_) = true;
    }

    bool seenVisible() const { return seenVisible_; }
    bool seenHidden() const { return seenHidden_; }

  private:
    std::function<HWND()> find_;
    bool seenVisible_ = false;
    bool seenHidden_ = false;
};

}  // namespace hushpane::e2e
