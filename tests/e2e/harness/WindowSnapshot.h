#pragma once

#include <windows.h>

#include <string>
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

}  // namespace hushpane::e2e
