#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace hushpane::e2e {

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

}  // namespace hushpane::e2e
