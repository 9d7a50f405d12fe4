#pragma once

#include "app/Form1.h"
#include "platform/Platform.h"

namespace hushpane {

// The window framework pieces the entry point drives; the Win32 side provides them.
class ApplicationHost {
  public:
    virtual ~ApplicationHost() = default;

    // Creates the main window for form, not yet shown, and returns its handle.
    virtual WindowHandle CreateMainWindow(TForm1& form) = 0;
    // The first showing; the window's activation then runs FormActivate.
    virtual void ShowMainWindow() = 0;
    // Runs until the main window has closed.
    virtual void RunMessageLoop() = 0;
    // A second start: asks the copy already running to bring back its cleared screen, first
    // letting it set the foreground so the show can give the focus back. True when it had a
    // screen cleared.
    virtual bool AskRunningCopyToShow() = 0;
};

inline constexpr const char* kSingleInstanceMutexName = "RunOnlyOneInstance";

// The program from start to end; returns the process exit code.
int Project1(Platform& platform, ApplicationHost& host, TForm1& form);

}  // namespace hushpane
