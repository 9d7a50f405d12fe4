#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Files.h"
#include "platform/SettingsFileError.h"
#include "settings/Settings.h"

namespace hushpane {

// Loads and saves the settings: the binary fields in Uenroll.dat and the auto-open targets
// in config.ini, both in the executable's folder. Uenroll.dat is only ever changed in place:
// when it is missing nothing is saved to it. Each call opens what it needs and closes it
// before returning, so the files are free between calls even after an error.
//
// A load that fails leaves the settings in force as they were, the defaults at start, which
// are not what the files hold. Until the files have been read, a save reads them first and
// takes from them, into the settings in force, every field not changed since: so it writes
// over the files nothing the user did not choose.
class SettingsStore {
  public:
    // folder ends with its separator, as FolderOf gives it.
    SettingsStore(Files& files, std::string folder);

    // The executable's folder with its trailing separator: the path cut after its last '\'
    // or '/'. Empty for a bare file name.
    static std::string FolderOf(const std::string& executablePath);

    // Fails when Uenroll.dat exists but cannot be opened; then nothing has changed.
    [[nodiscard]] SettingsFileOutcome LoadSettings(Settings& settings);
    // The saves take the settings in force, and after a failed load bring them up to the files
    // first, as said above.
    // Fails when Uenroll.dat exists but cannot be opened (nothing is written), or when
    // config.ini cannot be written (Uenroll.dat already is).
    [[nodiscard]] SettingsFileOutcome SaveOptionSettings(Settings& settings);
    // Fails when Uenroll.dat exists but cannot be opened.
    [[nodiscard]] SettingsFileOutcome SaveHotkeySettings(Settings& settings);

  private:
    // The file when there is one; no file when there is none; the error when there is one
    // that cannot be opened.
    struct OpenedFile {
        std::unique_ptr<FileStream> stream;
        SettingsFileOutcome error;
    };
    OpenedFile OpenBinaryFileIfPresent();
    // Reads both files into settings; fails, changing nothing, as LoadSettings does.
    [[nodiscard]] SettingsFileOutcome ReadFiles(Settings& settings);
    // After a failed load, reads the files into settings under the changes made since; fails,
    // changing nothing, while Uenroll.dat cannot be opened.
    [[nodiscard]] SettingsFileOutcome CatchUpWithFiles(Settings& settings);
    std::string ReadIniValue(const char* key);
    [[nodiscard]] SettingsFileOutcome WriteIniValue(const char* key, const std::string& value);

    Files& files_;
    std::string binaryPath_;
    std::string iniPath_;
    // The settings a failed load left in force, kept until the files have been read.
    std::optional<Settings> inForceWhileUnread_;
};

}  // namespace hushpane
