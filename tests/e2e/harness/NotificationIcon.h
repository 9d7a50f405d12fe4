#pragma once

#include <windows.h>

#include <optional>

namespace hushpane::e2e {

// The screen point at the middle of the newest notification-area icon, or nothing when no
// taskbar shows within a step's time. Wine's taskbar draws its icons itself, right-aligned in one
// row, the first one added rightmost, so they cannot be found as windows; this relies on that
// layout and on the program under test owning the only icon.
std::optional<POINT> OnlyNotificationIcon();

// Right-clicks the program's notification-area icon and waits for its menu to be up; the
// menu's window, or null when no menu came. The icon is found as OnlyNotificationIcon finds it.
HWND OpenIconMenu(DWORD processId);

}  // namespace hushpane::e2e
