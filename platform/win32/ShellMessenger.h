#pragma once

#include <windows.h>

#include <optional>

namespace hushpane::win32 {

// How long one request waits for the shell's toolbar or taskbar. The passes run on a thread of
// their own, so the wait holds up no press: long enough for a shell that is only slow (at logon,
// under load). Five seconds is also how long a thread may go without taking its messages before
// the system counts it as hung, and SMTO_ABORTIFHUNG returns at once for such a thread: so a
// shell that never answers costs this wait once, and the passes after it nothing.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-ishungappwindow
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-sendmessagetimeouta
inline constexpr UINT kShellAnswerLimitMs = 5000;

// The messages of one pass to the shell's windows. The first request the shell lets run out
// of time marks it as not answering: the rest of the pass asks nothing more of it and posts
// its notices instead, to be carried out once the shell runs again. So a hung shell costs a
// pass one time limit at most.
class ShellMessenger {
  public:
    // The answer, or nothing when the shell did not give one in time (now or earlier).
    std::optional<LRESULT> Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // For requests whose answer nobody needs and that do no harm twice (showing or hiding a
    // button, laying out the taskbar): a message that got no answer in time may or may not be
    // carried out later, so it is posted as well.
    void Tell(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool shellAnswering() const { return shellAnswering_; }

  private:
    bool shellAnswering_ = true;
};

}  // namespace hushpane::win32
