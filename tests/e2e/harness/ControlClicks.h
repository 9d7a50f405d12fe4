#pragma once

#include <windows.h>

namespace hushpane::e2e {

// A left click at that screen point, with the mouse moved there first.
bool ClickAt(POINT screenPoint);
// A left click in the middle of the control, as a user aims at it; false, with no click, when
// something else lies on top of that point.
bool ClickControl(HWND control);

}  // namespace hushpane::e2e
