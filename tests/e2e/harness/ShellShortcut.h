#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hushpane::e2e {

// The current user's Startup folder as the shell's folder list in the registry names it, the
// place where programs put what runs at logon; nothing if the list lacks it.
std::optional<std::filesystem::path> StartupFolder();

// The program a shortcut file starts, read back through the shell as Explorer would; nothing
// if the file cannot be loaded as a shortcut.
std::optional<std::wstring> ShortcutTarget(const std::filesystem::path& shortcut);

}  // namespace hushpane::e2e
