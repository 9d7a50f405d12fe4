#pragma once

#include <cstdint>

#include "platform/Types.h"

namespace hushpane {

// The identifier our one system hotkey carries in WM_HOTKEY's WPARAM.
inline constexpr std::uintptr_t kTriggerHotkeyId = 1;

// A system-wide hotkey of one window of ours (RegisterHotKey): while it is registered, the
// combination reaches that window as WM_HOTKEY instead of the window in front.
class HotkeyRegistration {
  public:
    virtual ~HotkeyRegistration() = default;

    // modifiers: the input-hook library's modifier code (Alt, Ctrl, both or none). noRepeat:
    // a held key makes one WM_HOTKEY, not one per auto-repeat (MOD_NOREPEAT, which XP and Vista
    // do not know and refuse). False when the system refuses, as it also does when another
    // program holds the combination.
    virtual bool Register(WindowHandle window, std::int32_t modifiers, std::uint16_t virtualKey,
                          bool noRepeat) = 0;
    virtual void Unregister(WindowHandle window) = 0;
};

}  // namespace hushpane
