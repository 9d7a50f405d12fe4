#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hushpane::e2e {

// Read with the wide functions, so Chinese texts arrive intact whatever the code page.
std::wstring WindowText(HWND window);
std::wstring WindowClass(HWND window);
// The id of the process that made the window; 0 for no window.
DWORD ProcessOf(HWND window);

// Every top-level window of the process, visible or not, in Z order.
std::vector<HWND> TopLevelWindowsOf(DWORD processId);
// The process's top-level windows of that class.
std::vector<HWND> TopLevelWindowsOf(DWORD processId, const std::wstring& className);
// The first top-level window of the process with that class, or null.
HWND FindTopLevelWindow(DWORD processId, const std::wstring& className);
// A visible top-level window of any process whose title holds part, or null.
HWND FindVisibleWindowTitled(const std::wstring& part);

// The window's direct children, in Z order.
std::vector<HWND> ChildWindowsOf(HWND parent);

// Looking at the controls of another process's window from outside, as a user sees them.

// Every window below root, at any depth.
std::vector<HWND> DescendantsOf(HWND root);
// The first window below root that matches, or null.
HWND FindDescendant(HWND root, const std::function<bool(HWND)>& matches);
// The first window below root of that class with exactly that caption, or null.
HWND FindControl(HWND root, const std::wstring& className, const std::wstring& caption);
// The edit box on the same row as label and right of it, on the same parent: the box a user
// takes the caption to name. Null if there is none.
HWND FindEditBeside(HWND label);

// The text a control holds now. Asked of the control itself: for a window of another process
// the system answers GetWindowText with the text the window last set, not what was typed.
std::wstring ControlText(HWND control);
bool IsChecked(HWND button);
bool HasStyle(HWND window, LONG_PTR style);
// The window that has the keyboard focus in window's thread, or null.
HWND FocusedWindowIn(HWND window);

// The buttons of a tab control in another process, read the way a user reads them: by caption
// and by where they are on screen.

// The index of the tab with that caption, or nothing.
std::optional<int> FindTab(HWND tabControl, const std::wstring& caption);
// The screen point at the middle of that tab, or nothing.
std::optional<POINT> TabCentre(HWND tabControl, int index);
// The selected tab, or -1.
int SelectedTab(HWND tabControl);

// A screen point where a click lands on the desktop itself and so works no program's controls.
// Searched from the bottom right, away from where new windows open, above the taskbar.
std::optional<POINT> FindBareDesktopPoint();

}  // namespace hushpane::e2e
