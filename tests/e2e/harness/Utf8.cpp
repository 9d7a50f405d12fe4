/*
 * Converts UTF-16 to UTF-8 in two calls: one measures, one fills.
 */
#include "harness/Utf8.h"

#include <windows.h>

namespace hushpane::e2e {

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int wideLength = static_cast<int>(text.size());
    // The explicit length means no terminating null is counted or written, so result fits exactly.
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), wideLength, result.data(), length, nullptr,
                        nullptr);
    return result;
}

}  // namespace hushpane::e2e
