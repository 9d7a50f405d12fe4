#include "platform/win32/Win32Shell.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

namespace hushpane::win32 {

void Win32Shell::OpenDocument(WindowHandle owner, const std::string& target) {
    // The result is not looked at: a target the shell cannot open is reported by nobody.
    ShellExecuteA(reinterpret_cast<HWND>(owner), "open", target.c_str(), "", "", SW_SHOWNORMAL);
}

}  // namespace hushpane::win32
