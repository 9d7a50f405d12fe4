#include "platform/win32/ShellMessenger.h"

namespace hushpane::win32 {

std::optional<LRESULT> ShellMessenger::Ask(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
    if (!shellAnswering_) return std::nullopt;
    // A thread the system already counts as hung is not waited for at all.
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kShellAnswerLimitMs,
                             &answer)) {
        shellAnswering_ = false;
        return std::nullopt;
    }
    return static_cast<LRESULT>(answer);
}

void ShellMessenger::Tell(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (Ask(window, message, wParam, lParam)) return;
    // A null window would post to our own thread instead: there is nobody to tell.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-postmessagea
    if (window == nullptr) return;
    PostMessageA(window, message, wParam, lParam);
}

}  // namespace hushpane::win32
