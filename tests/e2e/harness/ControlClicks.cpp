/*
 * Left-clicks at a screen point, or at the middle of a control worked out from its window
 * rectangle.
 */
#include "harness/ControlClicks.h"

#include "harness/UserInput.h"

namespace hushpane::e2e {

bool ClickAt(POINT screenPoint) {
    return MoveMouseTo(screenPoint) && ClickMouse(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

bool ClickControl(HWND control) {
    RECT bounds;
    if (!GetWindowRect(control, &bounds)) return false;
    const POINT middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    // WindowFromPoint passes over hidden and disabled windows, so a control in either state gets
    // no click.
    if (WindowFromPoint(middle) != control) return false;
    return ClickAt(middle);
}

}  // namespace hushpane::e2e
