#pragma once

#include <string>

namespace hushpane::win32 {

// The full path of the running executable, of any length and in any script.
std::wstring OwnExecutablePath();
// The folder the running executable lies in, ending in a backslash.
std::wstring OwnExecutableFolder();

}  // namespace hushpane::win32
