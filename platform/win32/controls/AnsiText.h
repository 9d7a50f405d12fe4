#pragma once

#include <windows.h>

#include <string>

namespace hushpane::win32 {

// A control's text in the ANSI code page.
std::string AnsiWindowText(HWND window);

}  // namespace hushpane::win32
