#pragma once

#include <string>

namespace hushpane {

// Shell links to start a program at logon: where the user's Startup folder is, and writing,
// finding and removing one link file. Paths are UTF-8.
class StartupLinks {
  public:
    virtual ~StartupLinks() = default;

    // The current user's Startup folder as the shell reports it; empty when it reports none.
    virtual std::string ShellStartupFolder() = 0;
    // Writes a link at path that starts target in workingDirectory, replacing a file already
    // there. False when it could not be written.
    virtual bool WriteShortcut(const std::string& path, const std::string& target,
                               const std::string& workingDirectory) = 0;
    // True for an existing file; false for a missing path or a folder.
    virtual bool ShortcutExists(const std::string& path) = 0;
    // Whether the file could be deleted is not reported: nobody acts on it.
    virtual void DeleteShortcut(const std::string& path) = 0;
};

}  // namespace hushpane
