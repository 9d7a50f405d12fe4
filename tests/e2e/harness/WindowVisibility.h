#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace hushpane::e2e {

struct WindowState {
    HWND window;
    std::wstring title;
    std::wstring className;
    bool visible;
};

// The top-level windows of some processes as they were at one moment.
class WindowSnapshot {
  public:
    static WindowSnapshot Take(const std::vector<DWORD>& processIds);

    const std::vector<WindowState>& windows() const { return windows_; }

    // The same windows as they should be after a hiding press: only the visible ones without a
    // title, or with the title of the shell's desktop, are left on screen.
    WindowSnapshot AfterHiding() const;
    // After a hiding press that takes untitled windows too: only those with the title of the
    // shell's desktop are left.
    WindowSnapshot AfterHidingUntitledToo() const;

    // How the windows are now compared with this snapshot, one line per window that differs;
    // empty when every window is as recorded.
    std::wstring Differences() const;
    bool Matches() const { return Differences().empty(); }

  private:
    std::vector<WindowState> windows_;
};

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

// Remembers the top-level windows on screen when it is made, and shows again those of them
// still hidden when it goes. A test whose program hides other programs' windows, Wine's own
// taskbar among them, and fails before showing them would otherwise leave the tests after it a
// desktop without them.
class VisibilityRestorer {
  public:
    VisibilityRestorer();
    ~VisibilityRestorer();
    VisibilityRestorer(const VisibilityRestorer&) = delete;
    VisibilityRestorer& operator=(const VisibilityRestorer&) = delete;

  private:
    std::vector<HWND> visible_;
};

}  // namespace hushpane::e2e
