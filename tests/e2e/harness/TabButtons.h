#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace hushpane::e2e {

// The buttons of a tab control in another process, read the way a user reads them: by caption
// and by where they are on screen.

// The index of the tab with that caption, or nothing.
std::optional<int> FindTab(HWND tabControl, const std::wstring& caption);
// The screen point at the middle of that tab, or nothing.
std::optional<POINT> TabCentre(HWND tabControl, int index);
// The selected tab, or -1.
int SelectedTab(HWND tabControl);

}  // namespace hushpane::e2e
