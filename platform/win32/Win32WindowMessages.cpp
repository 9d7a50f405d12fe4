/*
 * Sends a message with a time limit or posts it without waiting, both through the ANSI entry
 * points.
 */
#include "platform/win32/Win32WindowMessages.h"

#include <windows.h>

#include "platform/win32/HwndConversion.h"

namespace hushpane::win32 {

std::optional<std::intptr_t> Win32WindowMessages::Send(WindowHandle window, std::uint32_t message,
                                                       std::uintptr_t wParam, std::intptr_t lParam,
                                                       std::uint32_t limitMs) {
    // Kept apart from the call's own return value: a window that answers 0 yields 0, while a
    // timeout or failure yields no value.
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(ToHwnd(window), message, wParam, lParam, SMTO_ABORTIFHUNG, limitMs,
                             &answer)) {
        return std::nullopt;
    }
    return static_cast<std::intptr_t>(answer);
}

void Win32WindowMessages::Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                               std::intptr_t lParam) {
    // The result is dropped, so a caller does not learn that the window is gone or its queue full.
    PostMessageA(ToHwnd(window), message, wParam, lParam);
}

}  // namespace hushpane::win32
