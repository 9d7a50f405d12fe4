/*
 * Reads the system's millisecond tick count, which wraps to 0 after about 49.7 days.
 */
#include "platform/win32/Win32Clock.h"

#include <windows.h>

namespace hushpane::win32 {

std::uint32_t Win32Clock::Now() {
    return GetTickCount();
}

}  // namespace hushpane::win32
