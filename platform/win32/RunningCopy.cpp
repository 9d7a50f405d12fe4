#include "platform/win32/RunningCopy.h"

namespace hushpane::win32 {
namespace {

// The running copy answers from its message loop, which no press holds up for long; one that
// does not answer by then is hung, and the second start falls back on its box.
constexpr UINT kAnswerLimitMs = 5000;

}  // namespace

UINT ShowAskedMessage() {
    static const UINT message = RegisterWindowMessageW(L"Hushpane.ShowClearedScreen");
    return message;
}

bool AskRunningCopyToShow() {
    const HWND running = FindWindowW(kMainWindowClass, nullptr);
    if (!running) return false;
    DWORD processId = 0;
    GetWindowThreadProcessId(running, &processId);
    // The right to set the foreground is ours as the program the user just started; handed on,
    // it lets the show activate the window that was in front.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-allowsetforegroundwindow
    AllowSetForegroundWindow(processId);
    DWORD_PTR answer = 0;
    const LRESULT sent = SendMessageTimeoutW(running, ShowAskedMessage(), 0, 0, SMTO_ABORTIFHUNG,
                                             kAnswerLimitMs, &answer);
    return sent != 0 && answer == 1;
}

}  // namespace hushpane::win32
