/*
 * Converts wide text in two passes, one to measure and one to write.
 */
#include "harness/AnsiText.h"

#include <windows.h>

namespace hushpane::e2e {

std::string Ansi(const std::wstring& text) {
    // WideCharToMultiByte fails on a source length of zero, so empty text returns here.
    if (text.empty()) return {};
    const int wideLength = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(CP_ACP, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), wideLength, result.data(), length, nullptr,
                        nullptr);
    return result;
}

}  // namespace hushpane::e2e
