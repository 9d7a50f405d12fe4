#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/WindowManager.h"

namespace hushpane {

// How long one request may keep a press waiting for the shell's toolbar or taskbar.
inline constexpr std::chrono::milliseconds kShellAnswerLimit{300};

// The messages of one pass to the shell's windows. The first request the shell lets run out
// of time marks it as not answering: the rest of the pass asks nothing more of it and posts
// its notices instead, to be carried out once the shell runs again. So a hung shell costs a
// press one time limit at most.
class ShellMessenger {
  public:
    explicit ShellMessenger(WindowManager& windows) : windows_(windows) {}

    // The answer, or nothing when the shell did not give one in time (now or earlier).
    std::optional<std::intptr_t> Ask(WindowHandle window, std::uint32_t message,
                                     std::uintptr_t wParam, std::intptr_t lParam);
    // For requests whose answer nobody needs and that do no harm twice (showing or hiding a
    // button, laying out the taskbar): a message that got no answer in time may or may not be
    // carried out later, so it is posted as well.
    void Tell(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam);

    bool shellAnswering() const { return shellAnswering_; }

  private:
    WindowManager& windows_;
    bool shellAnswering_ = true;
};

}  // namespace hushpane
