#include "platform/win32/Win32KeyState.h"

#include <windows.h>

#include "platform/VirtualKeys.h"

namespace hushpane::win32 {

// The codes the logic names, as windows.h has them. The hook library checks the modifier codes
// it reads itself.
static_assert(kVkReturn == VK_RETURN && kVkPause == VK_PAUSE && kVkEscape == VK_ESCAPE &&
              kVkSpace == VK_SPACE);
static_assert(kVk0 == '0' && kVk9 == '9' && kVkA == 'A' && kVkZ == 'Z');
static_assert(kVkNumpad0 == VK_NUMPAD0 && kVkNumpad1 == VK_NUMPAD1);
static_assert(kVkF1 == VK_F1 && kVkF4 == VK_F4 && kVkF11 == VK_F11 && kVkF12 == VK_F12);

bool Win32KeyState::IsKeyDown(std::uint16_t virtualKey) {
    // The high-order bit of the (signed) result is set while the key is down.
    return GetKeyState(virtualKey) < 0;
}

}  // namespace hushpane::win32
