#pragma once

// The settings files a test puts beside the program before starting it, written out byte by
// byte from the format's description rather than by the program, so a program that reads the
// wrong position fails.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "harness/SettingsWindowFacts.h"

namespace hushpane::e2e {

// AutoOpenKind's value for opening the file named in config.ini.
inline constexpr std::uint8_t kOpenFile = 1;

// What Uenroll.dat holds; the defaults are those of the file the program ships with.
struct StoredSettings {
    std::int32_t hotkeyModifier = settings_file::kModifierNone;
    std::int32_t hotkeyKey = settings_file::kEscapeKey;
    std::int32_t mouseCode = settings_file::kMiddleClick;
    std::uint8_t mute = 0;
    std::uint8_t startAtLogon = 0;
    std::uint8_t hideFloating = 0;
    std::uint8_t autoOpen = 0;
    std::uint8_t autoOpenKind = 0;
};

// filler with the settings written over it at their positions; a filler shorter than the
// shipped file is first lengthened with zero bytes to its size.
std::string SettingsFileBytes(const StoredSettings& settings, std::string filler = {});

// config.ini's lines, in the ANSI code page: its one section's heading, and one key's line.
std::string IniSectionLine();
std::string IniLine(const std::string& key, const std::string& ansiValue);
// The whole file as the program writes it.
std::string IniText(const std::string& ansiFile, const std::string& ansiWeb);

inline constexpr char kIniFileKey[] = "file";
inline constexpr char kIniWebKey[] = "web";

// The files to put in a folder; one left empty is not created.
struct SettingsFiles {
    std::optional<std::string> binary{};
    std::optional<std::string> ini{};
};

// False if a file could not be written.
bool PutSettingsFiles(const std::filesystem::path& folder, const SettingsFiles& files);

}  // namespace hushpane::e2e
