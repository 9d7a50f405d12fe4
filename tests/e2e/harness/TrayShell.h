#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "harness/Programs.h"
#include "harness/Wait.h"

namespace hushpane::e2e {

// tray_shell.exe's buttons a press must leave hidden: after a hide, everything but the volume
// ("音量") and local connection ("本地连接 2") buttons; after the show, only the button its own
// program hid before.
inline const std::vector<int> kHiddenAfterHiding = {103, 104, -5, 106};
inline const std::vector<int> kHiddenAfterShowing = {106};

// tray_shell.exe from our own folder: the classic shell's notification area, with the buttons
// of tests/tray_shell/TrayShellFacts.h, in a process of its own. Wine's own taskbar has no
// notification area inside it, so without this the program's hiding press finds no shell
// process to work in and says so in a message box. While it runs, FindWindow names its
// taskbar, so Shell_NotifyIcon calls reach it instead of Wine's taskbar.
class TrayShell {
  public:
    // How it answers a program asking it to add a notification icon.
    enum class IconAnswer {
        Take,
        Refuse,
        // Takes the icon but answers no, as a shell too busy to answer in time.
        TakeButSayNo,
    };

    // How its notification area is made, where a test needs it otherwise.
    struct Shape {
        // The chevron starts hidden, as a shell keeps it when it shows every icon.
        bool chevronHidden = false;
        // Without it, and without the toolbar inside it: no classic notification area.
        bool pager = true;
    };

    explicit TrayShell(IconAnswer answer = IconAnswer::Take);
    explicit TrayShell(const Shape& shape);

    ChildProcess& process() { return process_; }

    // Until its windows are up and FindWindow("Shell_TrayWnd") names its taskbar.
    bool WaitUntilReady(milliseconds timeout = kStepTimeout);
    // For a failure message once WaitUntilReady has failed: what is in the way.
    std::string WhyNotReady() const;

    // The commands of its buttons that are hidden now, in toolbar order.
    std::vector<int> HiddenButtons() const;
    bool ChevronVisible() const;
    // How often its taskbar has been asked to lay itself out again.
    LRESULT Relayouts() const;
    // Makes the thread that owns its taskbar and notification area stop taking messages for
    // period, as a busy shell does; returns once it has stopped answering (false if it never
    // did). Nothing of ours waits for the period itself: the request is posted.
    bool KeepBusy(milliseconds period) const;
    // From now on.
    bool AnswerIconAdds(IconAnswer answer) const;
    // How many notification icons it holds of the window.
    LRESULT IconsOf(HWND window) const;
    // How many times it was asked to add an icon, whatever it answered.
    LRESULT IconAdds() const;
    // Its taskbar window, once WaitUntilReady has found it.
    HWND taskbar() const { return taskbar_; }

  private:
    ChildProcess process_;
    bool pager_ = true;
    HWND taskbar_ = nullptr;
    HWND toolbar_ = nullptr;
    HWND chevron_ = nullptr;
};

// tray_shell.exe standing in for another program that has a toolbar of its own on the desktop,
// top-level, with plain buttons: no part of any notification area.
class LoneToolbar {
  public:
    LoneToolbar();

    // Until its toolbar is up.
    bool WaitUntilReady(milliseconds timeout = kStepTimeout);
    // The commands of its buttons that are hidden now.
    std::vector<int> HiddenButtons() const;

  private:
    ChildProcess process_;
    HWND toolbar_ = nullptr;
};

}  // namespace hushpane::e2e
