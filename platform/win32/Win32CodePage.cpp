/*
 * Converts between ANSI and UTF-8 by way of UTF-16, the form that both system conversion calls
 * share.
 */
#include "platform/win32/Win32CodePage.h"

#include "platform/win32/Utf.h"

namespace hushpane::win32 {

std::string Win32CodePage::AnsiFromUtf8(const std::string& text) {
    return NarrowToAnsi(Widen(text));
}

std::string Win32CodePage::Utf8FromAnsi(const std::string& text) {
    return Narrow(WidenAnsi(text));
}

}  // namespace hushpane::win32
