#include "platform/win32/Win32KeyState.h"

#include <windows.h>

namespace hushpane::win32 {

bool Win32KeyState::IsKeyDown(std::uint16_t virtualKey) {
    // The high-order bit of the (signed) result is set while the key is down.
    return GetKeyState(virtualKey) < 0;
}

bool Win32KeyState::IsKeyDownNow(std::uint16_t virtualKey) {
    return GetAsyncKeyState(virtualKey) < 0;
}

}  // namespace hushpane::win32
