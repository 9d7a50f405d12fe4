/*
 * Sends requests to the shell under a time limit; one flag, shared by both methods, decides
 * whether a message is still sent or only posted.
 */
#include "hiding/ShellMessenger.h"

namespace hushpane {

std::optional<std::intptr_t> ShellMessenger::Ask(WindowHandle window, std::uint32_t message,
                                                 std::uintptr_t wParam, std::intptr_t lParam) {
    if (!shellAnswering_) return std::nullopt;
    const std::optional<std::intptr_t> answer =
        windows_.SendWindowMessageWithin(window, message, wParam, lParam, kShellAnswerLimit);
    if (!answer) shellAnswering_ = false;
    return answer;
}

void ShellMessenger::Tell(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                          std::intptr_t lParam) {
    // Tests that an answer came, not its value: a reply of 0 is not posted again.
    if (Ask(window, message, wParam, lParam)) return;
    windows_.PostWindowMessage(window, message, wParam, lParam);
}

}  // namespace hushpane
