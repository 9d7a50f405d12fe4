#pragma once

#include <cstddef>
#include <cstdint>

#include "settings/Settings.h"

namespace hushpane::settings_file {

// Both files live beside the executable, whatever the current folder is.
inline constexpr char kBinaryFileName[] = "Uenroll.dat";
inline constexpr char kIniFileName[] = "config.ini";

// The auto-open targets, as ANSI text in config.ini.
inline constexpr char kIniSection[] = "Dovavov";
inline constexpr char kFileKey[] = "file";
inline constexpr char kWebKey[] = "web";
// Values longer than 2047 bytes come back cut, as they always have.
inline constexpr std::size_t kIniValueBufferSize = 2048;

// One setting kept at a fixed byte position of Uenroll.dat, little-endian, no padding.
template <typename Value>
struct FileField {
    std::uint64_t position;
    Value Settings::*member;
};

// In the order they are read; the hotkey page saves the first group, the options page the
// second. No other byte of the file is ever read or written, so whatever else it holds
// survives every save.
inline constexpr FileField<std::int32_t> kHotkeyFields[] = {
    {200, &Settings::HotkeyModifier},
    {215, &Settings::HotkeyKey},
    {230, &Settings::MouseCode},
};
// The first byte past the hotkey fields.
inline constexpr std::uint64_t kHotkeyFieldsEnd = 234;
inline constexpr FileField<std::uint8_t> kOptionFields[] = {
    {300, &Settings::MuteWhileHidden}, {310, &Settings::AutoStart},
    {315, &Settings::HideFloating},    {325, &Settings::AutoOpen},
    {350, &Settings::AutoOpenKind},
};

}  // namespace hushpane::settings_file
