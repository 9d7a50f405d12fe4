#pragma once

#include "platform/StartupLinks.h"

namespace hushpane::win32 {

// Shell links through IShellLinkW and IPersistFile; files through the wide calls.
class Win32StartupLinks : public StartupLinks {
  public:
    std::string ShellStartupFolder() override;
    bool WriteShortcut(const std::string& path, const std::string& target,
                       const std::string& workingDirectory) override;
    bool ShortcutExists(const std::string& path) override;
    void DeleteShortcut(const std::string& path) override;
};

}  // namespace hushpane::win32
