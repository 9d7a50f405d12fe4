#pragma once

#include <cstdint>

#include "platform/VirtualKeys.h"

namespace hushpane {

// Which keys are down, asked by virtual-key code; the codes callers ask about are named in
// platform/VirtualKeys.h.
class KeyState {
  public:
    virtual ~KeyState() = default;

    // GetKeyState: whether the key is down in the state that goes with the key event being
    // handled.
    virtual bool IsKeyDown(std::uint16_t virtualKey) = 0;
};

}  // namespace hushpane
