#pragma once

#include "platform/Files.h"

namespace hushpane::win32 {

// Files through the wide calls, so any folder name works; INI text converted between the
// ANSI code page and UTF-16 at the call.
class Win32Files : public Files {
  public:
    bool FileExists(const std::string& path) override;
    std::unique_ptr<FileStream> OpenExisting(const std::string& path) override;
    std::string ReadIniString(const std::string& path, const std::string& section,
                              const std::string& key, const std::string& defaultValue,
                              std::size_t bufferSize) override;
    bool WriteIniString(const std::string& path, const std::string& section, const std::string& key,
                        const std::string& value) override;
};

}  // namespace hushpane::win32
