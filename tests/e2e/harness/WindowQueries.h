#pragma once

#include <windows.h>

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

// The window's direct children, in Z order.
std::vector<HWND> ChildWindowsOf(HWND parent);

}  // namespace hushpane::e2e
