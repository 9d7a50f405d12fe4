/*
 * Tells whether a key is down, from the calling thread's key state as GetKeyState gives it.
 */
#pragma once

#include "platform/KeyState.h"

namespace hushpane::win32 {

class Win32KeyState : public KeyState {
  public:
    bool IsKeyDown(std::uint16_t virtualKey) override;
};

}  // namespace hushpane::win32
