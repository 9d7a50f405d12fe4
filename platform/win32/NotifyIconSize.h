#pragma once

#include <windows.h>

namespace hushpane::win32 {

// shell32's version, as its DllGetVersion tells it.
struct ShellVersion {
    DWORD major;
    DWORD minor;
    DWORD build;
};

// The NOTIFYICONDATAW size that shell32 understands. A shell given a size it does not know
// refuses the icon, so XP and Server 2003 (6.0 before build 6000) get the size of the fields
// they have; they hold every field our icon uses. Vista and later get the whole structure.
DWORD NotifyIconDataSizeFor(const ShellVersion& shell);
// The size for the shell32 of the running system; an older system's where it does not tell.
DWORD NotifyIconDataSizeForRunningShell();

}  // namespace hushpane::win32
