#pragma once

#include <cstdint>
#include <string>

#include "platform/HookProtocol.h"
#include "platform/VirtualKeys.h"

namespace hushpane {

inline constexpr std::int32_t kMiddleClickCode =
    static_cast<std::int32_t>(hooklib::kMiddleButtonCode);

// AutoOpenKind values.
inline constexpr std::uint8_t kOpenNothing = 0;
inline constexpr std::uint8_t kOpenFile = 1;
inline constexpr std::uint8_t kOpenWebPage = 2;

// The in-memory settings. Fields are kept exactly as loaded: the flags count as on for
// any non-zero byte, and no value is range-checked, so a file's bytes survive a save.
struct Settings {
    // One of the modifier codes the input-hook library reports.
    std::int32_t HotkeyModifier = hooklib::kModifierNone;
    std::int32_t HotkeyKey = kVkEscape;
    std::int32_t MouseCode = kMiddleClickCode;
    std::uint8_t MuteWhileHidden = 0;
    std::uint8_t AutoStart = 0;
    std::uint8_t HideFloating = 0;
    std::uint8_t AutoOpen = 0;
    std::uint8_t AutoOpenKind = kOpenNothing;
    // The auto-open targets in the ANSI code page, as the options page's boxes hold them: the
    // file's full path, and the web address without its scheme.
    std::string AutoOpenFile;
    std::string AutoOpenWebAddress;
};

}  // namespace hushpane
