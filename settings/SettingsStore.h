#pragma once

#include <memory>
#include <string>

#include "platform/Files.h"
#include "platform/SettingsFileError.h"
#include "settings/Settings.h"

namespace hushpane {

// Loads and saves the settings: the binary fields in Uenroll.dat and the auto-open targets
// in config.ini, both in the executable's folder. Uenroll.dat is only ever changed in place:
// when it is missing nothing is saved to it. Each call opens what it needs and closes it
// before returning, so the files are free between calls even after an error.
class SettingsStore {
  public:
    // folder ends with its separator, as FolderOf gives it.
    SettingsStore(Files& files, std::string folder);

    // The executable's folder with its trailing separator: the path cut after its last '\'
    // or '/'. Empty for a bare file name.
    static std::string FolderOf(const std::string& executablePath);

    // Fails when Uenroll.dat exists but cannot be opened; then nothing has changed.
    [[nodiscard]] SettingsFileOutcome LoadSettings(Settings& settings);
    // Fails when Uenroll.dat exists but cannot be opened (nothing is written), or when
    // config.ini cannot be written (Uenroll.dat already is).
    [[nodiscard]] SettingsFileOutcome SaveOptionSettings(const Settings& settings);
    // Fails when Uenroll.dat exists but cannot be opened.
    [[nodiscard]] SettingsFileOutcome SaveHotkeySettings(const Settings& settings);

  private:
    // The file when there is one; no file when there is none; the error when there is one
    // that cannot be opened.
    struct OpenedFile {
        std::unique_ptr<FileStream> stream;
        SettingsFileOutcome error;
    };
    OpenedFile OpenBinaryFileIfPresent();
    std::string ReadIniValue(const char* key);
    [[nodiscard]] SettingsFileOutcome WriteIniValue(const char* key, const std::string& value);

    Files& files_;
    std::string binaryPath_;
    std::string iniPath_;
};

}  // namespace hushpane
