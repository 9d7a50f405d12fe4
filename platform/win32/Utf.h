#pragma once

#include <string>

namespace hushpane::win32 {

// Our own texts and paths are UTF-8 in the logic, and UTF-16 at the wide Windows calls.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

// Texts of the settings files and the edit boxes are in the system's ANSI code page. What has
// no ANSI form becomes the system's default character, as in the ANSI calls.
std::wstring WidenAnsi(const std::string& ansi);
std::string NarrowToAnsi(const std::wstring& utf16);

}  // namespace hushpane::win32
