/*
 * Sends the key or middle click only once the keys in modifiers_ count as pressed.
 */
#include "harness/Press.h"

namespace hushpane::e2e {

HeldPress::HeldPress(const Press& press)
    : modifiers_(press.modifiers),
      sent_(modifiers_.pressed() &&
            (press.key == kMiddleButton ? ClickMouse(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP)
                                        : TapKey(press.key))) {}

}  // namespace hushpane::e2e
