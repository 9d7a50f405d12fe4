#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "harness/Wait.h"
#include "platform/win32/Owners.h"

namespace hushpane::e2e {

// A process this test started. Whatever is still running when the object goes away is
// terminated, so a failed test never leaves its programs behind for the next one.
class ChildProcess {
  public:
    // commandLine is searched for like the Run box does (own folder, system folders, PATH).
    explicit ChildProcess(const std::wstring& commandLine, const std::wstring& workingFolder = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return static_cast<bool>(process_); }
    // The CreateProcess error when it did not start.
    DWORD startError() const { return startError_; }
    DWORD id() const { return id_; }
    const std::wstring& commandLine() const { return commandLine_; }

    bool IsRunning() const;
    // The exit code once it has ended within timeout, else nothing.
    std::optional<DWORD> WaitForExit(milliseconds timeout = kStepTimeout) const;
    // Until it waits for input with nothing pending: its first windows are up by then.
    bool WaitUntilIdle(milliseconds timeout = kStepTimeout) const;
    void Terminate();

  private:
    std::wstring commandLine_;
    win32::UniqueHandle process_;
    DWORD id_ = 0;
    DWORD startError_ = ERROR_SUCCESS;
};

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

// e2e_windows.exe from our own folder with the titled windows a test chooses, standing one below
// the other in a column of their own, and the means to make them do what programs do with their
// windows on their own (programs/TestWindowsFacts.h). Titles name the windows, so each must be
// unique on the desktop.
class WindowProgram {
  public:
    enum class Opens {
        Normal,
        Minimized,
        Maximized,
        // Shows itself again shortly after it is first hidden.
        ComesBack,
        // Not before OpenLaterWindows.
        Later,
    };
    struct Window {
        Opens opens;
        std::wstring title;
    };

    // left: the left edge of the column, on a 1280x800 desktop.
    WindowProgram(std::vector<Window> windows, int left);

    const ChildProcess& process() const { return process_; }

    // Until every window but the later ones is on screen.
    bool WaitUntilOpen(milliseconds timeout = kStepTimeout) const;
    // The window with that title, or null while there is none.
    HWND Find(const std::wstring& title) const;
    // Those opened at start, in the order asked for; null for one not open.
    std::vector<HWND> OpenedAtStart() const;

    // Requests, posted: each returns whether it could be, not whether it was carried out.
    // The window takes the foreground from inside its own program, as a click on it would.
    bool BringToFront(const std::wstring& title) const;
    // The window shows itself, as its program does when its user asks for it; returns once it
    // has, so that a test waiting for it to go again does not find it not yet shown.
    bool ShowAgain(const std::wstring& title) const;
    bool OpenLaterWindows() const;
    // A message box owned by that window opens while its program is still busy, and the
    // program stays busy until the box has been hidden: the box's dialog loop shows it only
    // once the program's work is done.
    bool OpenBoxWhileBusy(const std::wstring& title) const;

    // How often the window showed itself again after being hidden.
    LRESULT TimesCameBack(const std::wstring& title) const;
    // Whether the box of OpenBoxWhileBusy was hidden while its program was busy.
    bool BoxHiddenWhileBusy() const;

  private:
    bool Post(const std::wstring& title, UINT message) const;

    std::vector<Window> windows_;
    ChildProcess process_;
};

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
