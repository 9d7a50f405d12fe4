#pragma once

#include <cstdint>

namespace hushpane {

inline constexpr std::uint16_t kVkControl = 0x11;  // VK_CONTROL, either Ctrl key
inline constexpr std::uint16_t kVkMenu = 0x12;     // VK_MENU, either Alt key

class KeyState {
  public:
    virtual ~KeyState() = default;

    // GetKeyState: whether the key is down in the state that goes with the key event being
    // handled.
    virtual bool IsKeyDown(std::uint16_t virtualKey) = 0;
    // GetAsyncKeyState: whether the key or mouse button is down at this moment.
    virtual bool IsKeyDownNow(std::uint16_t virtualKey) = 0;
};

}  // namespace hushpane
