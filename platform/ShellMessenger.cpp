/*
 * Sends requests to the shell's windows through one gate, Ask, whose flag decides whether a send
 * is tried; the posts made by Tell skip that gate.
 */
#include "platform/ShellMessenger.h"

namespace hushpane {

std::optional<std::intptr_t> ShellMessenger::Ask(WindowHandle window, std::uint32_t message,
                                                 std::uintptr_t wParam, std::intptr_t lParam) {
    // Returning before Send spares each later request its own wait of up to 5000 ms.
    if (!shellAnswering_) return std::nullopt;
    const std::optional<std::intptr_t> answer =
        messages_.Send(window, message, wParam, lParam, kShellAnswerLimitMs);
    // An answer of 0 still counts: only an empty optional clears the flag, and nothing sets it
    // again.
    if (!answer) shellAnswering_ = false;
    return answer;
}

void ShellMessenger::Tell(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                          std::intptr_t lParam) {
    static_cast<void>(Ask(window, message, wParam, lParam));
    Post(window, message, wParam, lParam);
}

void ShellMessenger::Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                          std::intptr_t lParam) {
    // A null window would post to our own thread instead: there is nobody to tell.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-postmessagea
    if (window == kNoWindow) return;
    messages_.Post(window, message, wParam, lParam);
}

}  // namespace hushpane
