#pragma once

#include "platform/ShortcutWriter.h"

namespace hushpane::win32 {

// Shell links through IShellLinkW and IPersistFile; files through the wide calls.
class Win32ShortcutWriter : public ShortcutWriter {
  public:
    std::unique_ptr<ComSession> InitializeCom() override;
    std::unique_ptr<ShellLink> CreateShellLink() override;
    std::string SystemStartupFolder() override;
    bool ShortcutExists(const std::string& path) override;
    void DeleteShortcut(const std::string& path) override;
};

}  // namespace hushpane::win32
