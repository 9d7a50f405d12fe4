#pragma once

#include <cstdint>

#include "hooklib/HookProtocol.h"

namespace hushpane {

// Modifier codes shared by the input-hook library and the hotkey page.
enum ModifierCode : std::int32_t {
    ModNone = 0,
    ModAlt = 1,
    ModCtrl = 2,
    ModCtrlAlt = 3,
};

inline constexpr std::int32_t kEscKey = 27;
inline constexpr std::int32_t kMiddleClickCode =
    static_cast<std::int32_t>(hooklib::kMiddleButtonCode);

// The in-memory settings. Fields are kept exactly as loaded: the flags count as on for
// any non-zero byte, and no value is range-checked, so a file's bytes survive a save.
struct Settings {
    std::int32_t HotkeyModifier = ModNone;
    std::int32_t HotkeyKey = kEscKey;
    std::int32_t MouseCode = kMiddleClickCode;
    std::uint8_t MuteWhileHidden = 0;
    std::uint8_t AutoStart = 0;
    std::uint8_t HideFloating = 0;
    std::uint8_t AutoOpen = 0;
    std::uint8_t AutoOpenKind = 0;
};

}  // namespace hushpane
