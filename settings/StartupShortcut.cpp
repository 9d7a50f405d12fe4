#include "settings/StartupShortcut.h"

namespace hushpane {
namespace {

constexpr const char* kShellFoldersKey =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
constexpr const char* kStartupValueName = "Startup";
// Appended to the folder as it stands, separator included.
constexpr const char* kShortcutFileName = "\\Hushpane.lnk";

}  // namespace

StartupShortcut::StartupShortcut(Registry& registry, StartupLinks& links, Kernel& kernel)
    : registry_(registry), links_(links), kernel_(kernel) {}

std::uint8_t StartupShortcut::Update(bool checked) {
    // Read on every click: the user may have moved the folder since the program started.
    const std::string folder = StartupFolder();
    // Without a folder the path would be "\Hushpane.lnk", the root of the current drive,
    // which is nobody's Startup folder.
    if (!folder.empty()) {
        const std::string shortcutPath = folder + kShortcutFileName;
        if (checked) {
            Write(shortcutPath);
        } else {
            Remove(shortcutPath);
        }
    }
    return checked ? 1 : 0;
}

std::string StartupShortcut::StartupFolder() {
    std::string folder = registry_.ReadCurrentUserString(kShellFoldersKey, kStartupValueName);
    // The Shell Folders key is kept only for old programs and may lack the value, for
    // instance before Explorer first ran for a new user; the shell always knows the folder.
    if (folder.empty()) folder = links_.ShellStartupFolder();
    return folder;
}

void StartupShortcut::Write(const std::string& shortcutPath) {
    // The process's current directory at the click, not the executable's folder, as the
    // shortcuts earlier versions wrote have it.
    const std::string workingDirectory = kernel_.CurrentDirectory();
    if (workingDirectory.empty()) return;
    // A link that could not be written goes unreported, as AutoStart follows the box anyway.
    links_.WriteShortcut(shortcutPath, kernel_.ExecutablePath(), workingDirectory);
}

void StartupShortcut::Remove(const std::string& shortcutPath) {
    if (links_.ShortcutExists(shortcutPath)) links_.DeleteShortcut(shortcutPath);
}

}  // namespace hushpane
