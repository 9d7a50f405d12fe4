#pragma once

#include <windows.h>

#include <optional>

#include "harness/Wait.h"

namespace hushpane::e2e {

// Notification icons on a taskbar that draws them itself, as Wine's virtual desktop does and
// Windows 11's does: no window or toolbar button stands for an icon there, so an icon is found
// by what the user sees of it, a square of its colour inside a visible "Shell_TrayWnd".

// The screen point at the middle of an icon drawn as a solid square of colour, at least half as
// wide and high as a small icon, or nothing when no visible taskbar shows one.
std::optional<POINT> FindTaskbarIcon(COLORREF colour);

// Until such an icon is drawn; its middle, or nothing when none came within timeout.
std::optional<POINT> WaitForTaskbarIcon(COLORREF colour, milliseconds timeout = kStepTimeout);

// Until no such icon is drawn any more; false when one still was after timeout.
bool WaitUntilTaskbarIconGone(COLORREF colour, milliseconds timeout = kStepTimeout);

}  // namespace hushpane::e2e
