#pragma once

#include <windows.h>

#include <string>

namespace hushpane::win32 {

// The edit boxes' texts are ANSI in the control model and UTF-16 in the real controls.
std::wstring WideFromAnsi(const std::string& ansi);
std::string AnsiFromWide(const std::wstring& wide);
// A control's text in the ANSI code page.
std::string AnsiWindowText(HWND window);

}  // namespace hushpane::win32
