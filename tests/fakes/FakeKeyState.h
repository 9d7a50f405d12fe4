#pragma once

#include <cstdint>
#include <set>

#include "platform/KeyState.h"

namespace hushpane::fake {

// The keys a test holds down while a key event is handled, and those down at this moment.
class FakeKeyState : public KeyState {
  public:
    std::set<std::uint16_t> down;
    std::set<std::uint16_t> downNow;
    bool IsKeyDown(std::uint16_t virtualKey) override { return down.count(virtualKey) != 0; }
    bool IsKeyDownNow(std::uint16_t virtualKey) override { return downNow.count(virtualKey) != 0; }
};

}  // namespace hushpane::fake
