#pragma once

#include <windows.h>

#include <string>

namespace hushpane {

// Whether every character of text has a form in the ANSI code page. The tests of paths outside
// it check this first, so that a system whose code page happens to hold their name says so.
inline bool HasAnsiForm(const std::wstring& text) {
    BOOL usedDefault = FALSE;
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.c_str(), -1, nullptr, 0, nullptr,
                        &usedDefault);
    return !usedDefault;
}

}  // namespace hushpane
