#pragma once

#include <string>

namespace hushpane::e2e {

// The text in the system's ANSI code page, the encoding the program's settings files use, so a
// test can write a path into them as the program itself would.
std::string Ansi(const std::wstring& text);

}  // namespace hushpane::e2e
