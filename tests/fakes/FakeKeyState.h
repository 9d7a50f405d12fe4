#pragma once

#include <cstdint>
#include <set>

#include "platform/KeyState.h"

namespace hushpane::fake {

// The keys a test holds down while a key event is handled.
class FakeKeyState : public KeyState {
  public:
    std::set<std::uint16_t> down;
    bool IsKeyDown(std::uint16_t virtualKey) override { return down.count(virtualKey) != 0; }
};

}  // namespace hushpane::fake
