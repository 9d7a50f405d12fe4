#pragma once

#include <windows.h>

#include <string>

#include "harness/Programs.h"
#include "harness/Wait.h"
#include "programs/NotifyIconEntry.h"

namespace hushpane::e2e {

// The shell's own list of the icons it has seen, as Windows 11 keeps it under HKCU. Every test in
// a run shares one user profile, so a test removes what it wrote there.
using notifyicons::NotifyIconEntry;
using notifyicons::WriteNotifyIconEntry;

// Whether the entry is there, as its program or a test wrote it.
bool NotifyIconEntryExists(const std::wstring& name);
// Whether no such entry is left afterwards.
bool RemoveNotifyIconEntry(const std::wstring& name);

// e2e_tray_icons.exe from our own folder: another program's two notification icons, a red one
// on its hidden top-level window and a blue one on its message-only window, with the entries the
// shell's list keeps of them (programs/TrayIconsFacts.h). When the object goes, the program is
// closed as its user would close it, taking its icons off the taskbar at once, and its entries
// are removed.
class TrayIconsProgram {
  public:
    TrayIconsProgram();
    ~TrayIconsProgram();
    TrayIconsProgram(const TrayIconsProgram&) = delete;
    TrayIconsProgram& operator=(const TrayIconsProgram&) = delete;

    const ChildProcess& process() const { return process_; }

    // Until both windows are up and both entries written: its icons are added right after.
    bool WaitUntilReady(milliseconds timeout = kStepTimeout) const;
    // Its top-level window, which holds the red icon, or null while there is none.
    HWND window() const;
    // Its message-only window, which holds the blue icon, or null while there is none.
    HWND messageWindow() const;

    // How often the icon of that id was clicked with the left button; -1 when the program did
    // not answer.
    LRESULT Clicks(UINT iconId) const;

  private:
    ChildProcess process_;
};

}  // namespace hushpane::e2e
