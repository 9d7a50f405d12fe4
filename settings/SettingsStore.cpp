#include "settings/SettingsStore.h"

#include <utility>

#include "platform/FrameworkError.h"
#include "settings/FieldBytes.h"
#include "settings/SettingsFileLayout.h"

namespace hushpane {
namespace {

// The window framework's own wording for these failures, followed by the full path.
constexpr char kCannotOpenFile[] = "Cannot open file ";
constexpr char kUnableToWriteTo[] = "Unable to write to ";

}  // namespace

SettingsStore::SettingsStore(Files& files, std::string folder)
    : files_(files),
      binaryPath_(folder + settings_file::kBinaryFileName),
      iniPath_(std::move(folder) + settings_file::kIniFileName) {}

std::string SettingsStore::FolderOf(const std::string& executablePath) {
    const std::size_t lastSeparator = executablePath.find_last_of("\\/");
    if (lastSeparator == std::string::npos) return {};
    return executablePath.substr(0, lastSeparator + 1);
}

void SettingsStore::LoadSettings(Settings& settings, TextBox& Edit1, TextBox& Edit2) {
    if (const auto stream = OpenBinaryFileIfPresent()) {
        for (const auto& field : settings_file::kHotkeyFields) {
            ReadFieldBytes(*stream, field.position, settings.*field.member);
        }
        for (const auto& field : settings_file::kOptionFields) {
            ReadFieldBytes(*stream, field.position, settings.*field.member);
        }
    }
    Edit1.SetText(ReadIniValue(settings_file::kFileKey));
    Edit2.SetText(ReadIniValue(settings_file::kWebKey));
}

void SettingsStore::SaveOptionSettings(const Settings& settings, const TextBox& Edit1,
                                       const TextBox& Edit2) {
    if (const auto stream = OpenBinaryFileIfPresent()) {
        // Writing the options past the end of a short file would fill the hotkey fields with
        // zeros: a key code 0 and a mouse code 0 that every plain key matches. They get the
        // values in force instead, which for a file that never held them are the defaults.
        if (EndsBefore(*stream, settings_file::kHotkeyFieldsEnd)) {
            for (const auto& field : settings_file::kHotkeyFields) {
                WriteFieldBytes(*stream, field.position, settings.*field.member);
            }
        }
        for (const auto& field : settings_file::kOptionFields) {
            WriteFieldBytes(*stream, field.position, settings.*field.member);
        }
    }
    WriteIniValue(settings_file::kFileKey, Edit1.Text());
    WriteIniValue(settings_file::kWebKey, Edit2.Text());
}

void SettingsStore::SaveHotkeySettings(const Settings& settings) {
    if (const auto stream = OpenBinaryFileIfPresent()) {
        for (const auto& field : settings_file::kHotkeyFields) {
            WriteFieldBytes(*stream, field.position, settings.*field.member);
        }
    }
}

std::unique_ptr<FileStream> SettingsStore::OpenBinaryFileIfPresent() {
    // A folder named like the file counts as no file, so it is neither read nor reported.
    if (!files_.FileExists(binaryPath_)) return nullptr;
    auto stream = files_.OpenExisting(binaryPath_);
    if (!stream) throw FrameworkError(kCannotOpenFile + binaryPath_);
    return stream;
}

std::string SettingsStore::ReadIniValue(const char* key) {
    return files_.ReadIniString(iniPath_, settings_file::kIniSection, key, "",
                                settings_file::kIniValueBufferSize);
}

void SettingsStore::WriteIniValue(const char* key, const std::string& value) {
    if (!files_.WriteIniString(iniPath_, settings_file::kIniSection, key, value)) {
        throw FrameworkError(kUnableToWriteTo + iniPath_);
    }
}

}  // namespace hushpane
