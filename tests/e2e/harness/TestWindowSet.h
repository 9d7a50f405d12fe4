#pragma once

#include <windows.h>

#include "harness/ChildProcess.h"
#include "harness/Wait.h"

namespace hushpane::e2e {

// e2e_windows.exe from our own folder with one top-level window of each kind the hiding tells
// apart: titled, untitled, titled like the shell's desktop, and one never shown.
class TestWindowSet {
  public:
    enum class Kind { Titled, Untitled, ShellDesktopTitled, Invisible };

    TestWindowSet();

    const ChildProcess& process() const { return process_; }

    // Until every window is there, the visible ones on screen.
    bool WaitUntilOpen(milliseconds timeout = kStepTimeout) const;
    // The window of that kind, or null while it is not open.
    HWND Find(Kind kind) const;

  private:
    ChildProcess process_;
};

}  // namespace hushpane::e2e
