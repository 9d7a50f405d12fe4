/*
 * Builds the contents of the binary settings file and of the ini file in memory, then writes
 * whichever of them a test supplies. Fields go to fixed byte positions over a filler, so the bytes
 * between them keep the filler's values.
 */
#include "harness/SettingsFiles.h"

#include "harness/Files.h"

namespace hushpane::e2e {
namespace {

// The size of the file the build ships: its last field is the byte at 350.
constexpr std::size_t kShippedFileSize = 351;
constexpr char kIniSection[] = "Dovavov";
constexpr char kIniLineEnd[] = "\r\n";

// Stores the lowest byte first, whatever the host's byte order: 208 at position 230 becomes D0 00
// 00 00 in bytes 230 to 233. The unsigned copy keeps the shifts well defined for negative values,
// and at() throws if a position lies past the end.
void PutNumber(std::string& bytes, std::size_t position, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < sizeof(bits); ++i) {
        bytes.at(position + i) = static_cast<char>((bits >> (8 * i)) & 0xFF);
    }
}

void PutByte(std::string& bytes, std::size_t position, std::uint8_t value) {
    bytes.at(position) = static_cast<char>(value);
}

}  // namespace

std::string SettingsFileBytes(const StoredSettings& settings, std::string filler) {
    // Only lengthens: a longer filler keeps its size and its tail, and the last field at 350 fits
    // either way.
    if (filler.size() < kShippedFileSize) filler.resize(kShippedFileSize, '\0');
    PutNumber(filler, settings_file::kHotkeyModifierAt, settings.hotkeyModifier);
    PutNumber(filler, settings_file::kHotkeyKeyAt, settings.hotkeyKey);
    PutNumber(filler, settings_file::kMouseCodeAt, settings.mouseCode);
    PutByte(filler, settings_file::kMuteAt, settings.mute);
    PutByte(filler, settings_file::kStartAtLogonAt, settings.startAtLogon);
    PutByte(filler, settings_file::kHideFloatingAt, settings.hideFloating);
    PutByte(filler, settings_file::kAutoOpenAt, settings.autoOpen);
    PutByte(filler, settings_file::kAutoOpenKindAt, settings.autoOpenKind);
    return filler;
}

std::string IniSectionLine() {
    return std::string("[") + kIniSection + "]" + kIniLineEnd;
}

std::string IniLine(const std::string& key, const std::string& ansiValue) {
    return key + "=" + ansiValue + kIniLineEnd;
}

std::string IniText(const std::string& ansiFile, const std::string& ansiWeb) {
    return IniSectionLine() + IniLine(kIniFileKey, ansiFile) + IniLine(kIniWebKey, ansiWeb);
}

// The binary file goes first, so a failure there leaves the ini unwritten, while an ini failure
// leaves the binary in place. An optional holding an empty string still asks for a file.
bool PutSettingsFiles(const std::filesystem::path& folder, const SettingsFiles& files) {
    if (files.binary && !CreateFileWithBytes(folder / settings_file::kBinaryName, *files.binary)) {
        return false;
    }
    return !files.ini || CreateFileWithBytes(folder / settings_file::kIniName, *files.ini);
}

}  // namespace hushpane::e2e
