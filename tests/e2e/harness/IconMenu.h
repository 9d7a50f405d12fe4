#pragma once

#include <windows.h>

namespace hushpane::e2e {

// Right-clicks the program's notification-area icon and waits for its menu to be up; the
// menu's window, or null when no menu came. The icon is found as OnlyNotificationIcon finds it.
HWND OpenIconMenu(DWORD processId);

}  // namespace hushpane::e2e
