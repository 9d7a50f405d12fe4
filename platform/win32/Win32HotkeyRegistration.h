/*
 * Registers and removes a single system hotkey under one fixed identifier, so Unregister needs
 * only the window it was registered for.
 */
#pragma once

#include "platform/HotkeyRegistration.h"

namespace hushpane::win32 {

class Win32HotkeyRegistration : public HotkeyRegistration {
  public:
    bool Register(WindowHandle window, std::int32_t modifiers, std::uint16_t virtualKey,
                  bool noRepeat) override;
    void Unregister(WindowHandle window) override;
};

}  // namespace hushpane::win32
