#pragma once

#include <windows.h>

#include <optional>

namespace hushpane::e2e {

// A screen point where a click lands on the desktop itself and so works no program's controls.
// Searched from the bottom right, away from where new windows open, above the taskbar.
std::optional<POINT> FindBareDesktopPoint();

}  // namespace hushpane::e2e
