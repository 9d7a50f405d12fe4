#pragma once

#include <string>

namespace hushpane::e2e {

// For failure messages: the console shows UTF-8 as text, where wide strings would print as
// escape codes.
std::string Utf8(const std::wstring& text);

}  // namespace hushpane::e2e
