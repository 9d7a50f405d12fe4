#pragma once

#include <cstdint>
#include <optional>

#include "platform/Types.h"

namespace hushpane {

// How long one request waits for the shell's toolbar or taskbar. The passes run on a thread of
// their own, so the wait holds up no press: long enough for a shell that is only slow (at logon,
// under load). Five seconds is also how long a thread may go without taking its messages before
// the system counts it as hung, and a thread counted so is not waited for at all: so a shell
// that never answers costs this wait once, and the passes after it nothing.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-ishungappwindow
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-sendmessagetimeouta
inline constexpr std::uint32_t kShellAnswerLimitMs = 5000;

// Messages to another program's windows. The window's thread takes the messages sent to it
// before those posted to it, and the posted ones in the order they came.
class WindowMessages {
  public:
    virtual ~WindowMessages() = default;

    // The answer, or nothing when the window's thread did not give one within limitMs, or
    // the system already counts it as hung.
    virtual std::optional<std::intptr_t> Send(WindowHandle window, std::uint32_t message,
                                              std::uintptr_t wParam, std::intptr_t lParam,
                                              std::uint32_t limitMs) = 0;
    // Leaves the message in the thread's queue and returns at once.
    virtual void Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam) = 0;
};

// The messages of one pass to the shell's windows. The first request the shell lets run out
// of time marks it as not answering: the rest of the pass asks nothing more of it and only
// posts its notices, to be carried out once the shell runs again. So a hung shell costs a pass
// one time limit at most.
class ShellMessenger {
  public:
    explicit ShellMessenger(WindowMessages& messages) : messages_(messages) {}

    // The answer, or nothing when the shell did not give one in time (now or earlier).
    std::optional<std::intptr_t> Ask(WindowHandle window, std::uint32_t message,
                                     std::uintptr_t wParam, std::intptr_t lParam);
    // For requests whose answer nobody needs and that do no harm twice (showing or hiding a
    // button, laying out the taskbar): sent, so that a shell that answers has done it before the
    // pass goes on, and posted as well, whatever the answer. The post gives the last pass the
    // last word, hide or show alike: the shell takes what is sent to it before what waits in its
    // queue, so a copy that an earlier pass posted (to a shell that did not answer, or has not
    // got to its queue yet) would undo this send once the shell got to it. This request's own
    // copy waits behind that one, and so ends up last. A send that got no answer in time is
    // carried out before anything sent or posted after it, or never.
    void Tell(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam);

    bool shellAnswering() const { return shellAnswering_; }

  private:
    void Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam);

    WindowMessages& messages_;
    bool shellAnswering_ = true;
};

}  // namespace hushpane
