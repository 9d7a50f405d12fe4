#pragma once

#include <windows.h>

namespace hushpane::win32 {

// Lets a message from programs with fewer rights than ours through to window. Run as
// administrator, the program is otherwise cut off from the shell's messages (user interface
// privilege isolation): its icon would never come back after the shell restarts, nor answer a
// click. Windows 7 on filter per window, Vista per process, XP not at all. False when the
// system has the filter and refused.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-changewindowmessagefilterex
bool LetThroughFromLowerPrograms(HWND window, UINT message);

}  // namespace hushpane::win32
