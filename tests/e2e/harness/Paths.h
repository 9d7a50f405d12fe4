#pragma once

#include <filesystem>
#include <optional>

namespace hushpane::e2e {

// The folder of this test program; the helper programs are built beside it.
std::filesystem::path OwnFolder();

// Where the program under test was built: HUSHPANE_BIN if set, else our own folder.
std::filesystem::path ProgramFolder();

// HUSHPANE_SCREENSHOTS, if set: where pictures of the desktop go.
std::optional<std::filesystem::path> ScreenshotFolder();

// HUSHPANE_OPENED_ADDRESSES, if set: the file that the stand-in for the desktop's browser adds
// a line to for every address it is asked to open.
std::optional<std::filesystem::path> OpenedAddressesFile();

// A folder named by an environment variable, which may be a Windows or a Unix path.
std::optional<std::filesystem::path> FolderFromEnvironment(const wchar_t* name);

}  // namespace hushpane::e2e
