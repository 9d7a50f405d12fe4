/*
 * Reads the text as UTF-16 and only then narrows it; an empty text and a failed read both give an
 * empty string.
 */
#include "platform/win32/controls/AnsiText.h"

#include "platform/win32/Utf.h"

namespace hushpane::win32 {

std::string AnsiWindowText(HWND window) {
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // Cuts off the terminator's place and anything not filled: for length 5 the buffer holds 6,
    // and 5 copied leaves 5.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return NarrowToAnsi(text);
}

}  // namespace hushpane::win32
