#include "platform/win32/Win32Clock.h"

#include <windows.h>

namespace hushpane::win32 {

std::uint32_t Win32Clock::Now() {
    return GetTickCount();
}

std::uint32_t Win32Clock::LastInputTime() {
    // The same tick as GetTickCount, for the whole session's input.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-getlastinputinfo
    LASTINPUTINFO info{sizeof(info), 0};
    return GetLastInputInfo(&info) ? info.dwTime : 0;
}

}  // namespace hushpane::win32
