#pragma once

#include <memory>
#include <string>

namespace hushpane {

// COM initialised for the calling thread while the object lives; uninitialised when it is
// destroyed, and only if its own initialisation succeeded.
class ComSession {
  public:
    virtual ~ComSession() = default;
};

// A shell link's file interface, released when destroyed.
class ShortcutFile {
  public:
    virtual ~ShortcutFile() = default;

    // Saves the link to path (UTF-8), replacing a file already there. False on failure.
    virtual bool Save(const std::string& path) = 0;
};

// A new, empty shell link object, through its wide interface so that paths outside the ANSI
// code page survive; released when destroyed. Every setter returns false on failure.
class ShellLink {
  public:
    virtual ~ShellLink() = default;

    virtual bool SetPath(const std::string& target) = 0;
    virtual bool SetWorkingDirectory(const std::string& folder) = 0;
    // nullptr when the object gives no file interface.
    virtual std::unique_ptr<ShortcutFile> QueryShortcutFile() = 0;
};

// Shortcut files: where the user's Startup folder is, making a shell link, and finding and
// removing a file. Objects handed out must be destroyed in the reverse order of creation:
// the file interface before its link, both before the COM session they were made in.
class ShortcutWriter {
  public:
    virtual ~ShortcutWriter() = default;

    virtual std::unique_ptr<ComSession> InitializeCom() = 0;
    // nullptr when the shell link object cannot be created.
    virtual std::unique_ptr<ShellLink> CreateShellLink() = 0;
    // The current user's Startup folder as the shell reports it, UTF-8; empty when it
    // reports none.
    virtual std::string SystemStartupFolder() = 0;
    // True for an existing file; false for a missing path or a folder.
    virtual bool ShortcutExists(const std::string& path) = 0;
    // Whether the file could be deleted is not reported: nobody acts on it.
    virtual void DeleteShortcut(const std::string& path) = 0;
};

}  // namespace hushpane
