#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace hushpane::win32 {

// One value of an open key: nothing when it is missing or not of the type asked for. A string
// stored as REG_EXPAND_SZ comes unexpanded.
std::optional<std::wstring> ReadStringValue(HKEY key, const wchar_t* name);
std::optional<DWORD> ReadDwordValue(HKEY key, const wchar_t* name);

}  // namespace hushpane::win32
