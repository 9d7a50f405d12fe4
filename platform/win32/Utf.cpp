/*
 * Converts strings between UTF-16 and either UTF-8 or the system's ANSI code page. The public
 * functions only choose the code page; the two helpers call the system once to measure and once to
 * fill a string of that length.
 */
#include "platform/win32/Utf.h"

#include <windows.h>

namespace hushpane::win32 {
namespace {

std::wstring ToUtf16(const std::string& text, UINT codePage) {
    // The system call rejects a length of 0, so empty text is answered here.
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    // Passing the size rather than -1 keeps embedded NULs and leaves the terminator out of the
    // count.
    const int length = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
    std::wstring result(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), size, result.data(), length);
    return result;
}

std::string FromUtf16(const std::wstring& text, UINT codePage) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    // Here length counts bytes, not characters: U+00E9 takes two in UTF-8.
    std::string result(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, result.data(), length, nullptr, nullptr);
    return result;
}

}  // namespace

std::wstring Widen(const std::string& utf8) {
    return ToUtf16(utf8, CP_UTF8);
}

std::string Narrow(const std::wstring& utf16) {
    return FromUtf16(utf16, CP_UTF8);
}

std::wstring WidenAnsi(const std::string& ansi) {
    return ToUtf16(ansi, CP_ACP);
}

std::string NarrowToAnsi(const std::wstring& utf16) {
    return FromUtf16(utf16, CP_ACP);
}

}  // namespace hushpane::win32
