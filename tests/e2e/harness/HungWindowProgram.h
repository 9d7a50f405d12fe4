#pragma once

#include <windows.h>

#include "harness/ChildProcess.h"
#include "harness/Wait.h"

namespace hushpane::e2e {

// e2e_hung_windows.exe from our own folder: a titled window that keeps answering, and another
// whose thread stops taking messages once it is on screen, as a program does that has hung,
// until Recover is called.
class HungWindowProgram {
  public:
    HungWindowProgram();

    const ChildProcess& process() const { return process_; }

    // Until both windows are on screen.
    bool WaitUntilOpen(milliseconds timeout = kStepTimeout) const;
    HWND live() const;
    HWND hung() const;
    // Whether the hung window's thread leaves a message unanswered past the time the system
    // allows a program that still responds.
    bool IsHung() const;
    // Lets the stuck thread take its messages again; false if the request could not be posted.
    bool Recover() const;

  private:
    ChildProcess process_;
};

}  // namespace hushpane::e2e
