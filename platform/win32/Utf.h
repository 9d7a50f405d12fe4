#pragma once

#include <string>

namespace hushpane::win32 {

// Our texts are UTF-8 in the logic and UTF-16 at the wide Windows calls.
std::wstring Widen(const std::string& utf8);
std::string Narrow(const std::wstring& utf16);

}  // namespace hushpane::win32
