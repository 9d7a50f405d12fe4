#pragma once

#include "platform/ShellMessenger.h"

namespace hushpane::win32 {

// SendMessageTimeout, which does not wait for a thread the system counts as hung, and
// PostMessage.
class Win32WindowMessages : public WindowMessages {
  public:
    std::optional<std::intptr_t> Send(WindowHandle window, std::uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam,
                                      std::uint32_t limitMs) override;
    void Post(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam) override;
};

}  // namespace hushpane::win32
