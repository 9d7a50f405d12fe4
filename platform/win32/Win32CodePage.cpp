#include "platform/win32/Win32CodePage.h"

#include <windows.h>

#include "platform/win32/Utf.h"

namespace hushpane::win32 {

std::string Win32CodePage::AnsiFromUtf16(const std::u16string& text) {
    if (text.empty()) return {};
    // UTF-16 is what wchar_t holds on Windows.
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_ACP, 0, wide, size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string ansi(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, size, ansi.data(), length, nullptr, nullptr);
    return ansi;
}

std::string Win32CodePage::AnsiFromUtf8(const std::string& text) {
    const std::wstring wide = Widen(text);
    return AnsiFromUtf16(std::u16string(wide.begin(), wide.end()));
}

std::string Win32CodePage::Utf8FromAnsi(const std::string& text) {
    if (text.empty()) return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return Narrow(wide);
}

}  // namespace hushpane::win32
