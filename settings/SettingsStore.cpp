#include "settings/SettingsStore.h"

#include <utility>

#include "settings/FieldBytes.h"
#include "settings/SettingsChanges.h"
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

SettingsFileOutcome SettingsStore::LoadSettings(Settings& settings) {
    SettingsFileOutcome outcome = ReadFiles(settings);
    if (!outcome) {
        inForceWhileUnread_.reset();
    } else if (!inForceWhileUnread_) {
        // Kept from the first failure on: taken again now, the changes made since would pass
        // for what was in force.
        inForceWhileUnread_ = settings;
    }
    return outcome;
}

SettingsFileOutcome SettingsStore::SaveOptionSettings(Settings& settings) {
    if (auto failed = CatchUpWithFiles(settings)) return failed;
    {  // closed before config.ini is touched
        const auto [stream, error] = OpenBinaryFileIfPresent();
        if (error) return error;
        if (stream) {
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
    }
    if (auto failed = WriteIniValue(settings_file::kFileKey, settings.AutoOpenFile)) return failed;
    return WriteIniValue(settings_file::kWebKey, settings.AutoOpenWebAddress);
}

SettingsFileOutcome SettingsStore::SaveHotkeySettings(Settings& settings) {
    if (auto failed = CatchUpWithFiles(settings)) return failed;
    const auto [stream, error] = OpenBinaryFileIfPresent();
    if (error) return error;
    if (stream) {
        for (const auto& field : settings_file::kHotkeyFields) {
            WriteFieldBytes(*stream, field.position, settings.*field.member);
        }
    }
    return std::nullopt;
}

SettingsFileOutcome SettingsStore::ReadFiles(Settings& settings) {
    {  // closed before config.ini is touched
        const auto [stream, error] = OpenBinaryFileIfPresent();
        if (error) return error;
        if (stream) {
            for (const auto& field : settings_file::kHotkeyFields) {
                ReadFieldBytes(*stream, field.position, settings.*field.member);
            }
            for (const auto& field : settings_file::kOptionFields) {
                ReadFieldBytes(*stream, field.position, settings.*field.member);
            }
        }
    }
    settings.AutoOpenFile = ReadIniValue(settings_file::kFileKey);
    settings.AutoOpenWebAddress = ReadIniValue(settings_file::kWebKey);
    return std::nullopt;
}

SettingsFileOutcome SettingsStore::CatchUpWithFiles(Settings& settings) {
    if (!inForceWhileUnread_) return std::nullopt;
    // Read over what was in force, as the failed load would have: a field that a short file
    // cuts keeps the high bytes it had then.
    Settings read = *inForceWhileUnread_;
    if (auto failed = ReadFiles(read)) return failed;
    settings = WithChangesLaidOver(std::move(read), *inForceWhileUnread_, settings);
    inForceWhileUnread_.reset();
    return std::nullopt;
}

SettingsStore::OpenedFile SettingsStore::OpenBinaryFileIfPresent() {
    // A folder named like the file counts as no file, so it is neither read nor reported.
    if (!files_.FileExists(binaryPath_)) return {};
    auto stream = files_.OpenExisting(binaryPath_);
    if (!stream) return {nullptr, SettingsFileError{kCannotOpenFile + binaryPath_}};
    return {std::move(stream), std::nullopt};
}

std::string SettingsStore::ReadIniValue(const char* key) {
    return files_.ReadIniString(iniPath_, settings_file::kIniSection, key, "",
                                settings_file::kIniValueBufferSize);
}

SettingsFileOutcome SettingsStore::WriteIniValue(const char* key, const std::string& value) {
    if (!files_.WriteIniString(iniPath_, settings_file::kIniSection, key, value)) {
        return SettingsFileError{kUnableToWriteTo + iniPath_};
    }
    return std::nullopt;
}

}  // namespace hushpane
