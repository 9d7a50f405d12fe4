#include "harness/Paths.h"

#include <windows.h>

#include <string>

namespace hushpane::e2e {
namespace {

// Wine maps the Unix root to this drive, so a path handed over by a shell script still works.
constexpr wchar_t kUnixRootDrive[] = L"Z:";
// Long enough for any path Wine gives us; it has no MAX_PATH limit of its own.
constexpr DWORD kPathBufferLength = 32768;

}  // namespace

std::filesystem::path OwnFolder() {
    std::wstring path(kPathBufferLength, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), kPathBufferLength);
    path.resize(length);
    return std::filesystem::path(path).parent_path();
}

std::filesystem::path ProgramFolder() {
    return FolderFromEnvironment(L"HUSHPANE_BIN").value_or(OwnFolder());
}

std::optional<std::filesystem::path> ScreenshotFolder() {
    return FolderFromEnvironment(L"HUSHPANE_SCREENSHOTS");
}

std::optional<std::filesystem::path> OpenedAddressesFile() {
    // A file, not a folder, but named the same way.
    return FolderFromEnvironment(L"HUSHPANE_OPENED_ADDRESSES");
}

std::optional<std::filesystem::path> FolderFromEnvironment(const wchar_t* name) {
    std::wstring value(kPathBufferLength, L'\0');
    const DWORD length = GetEnvironmentVariableW(name, value.data(), kPathBufferLength);
    if (length == 0 || length >= kPathBufferLength) return std::nullopt;
    value.resize(length);
    if (value.front() == L'/') value = kUnixRootDrive + value;
    return std::filesystem::path(value);
}

}  // namespace hushpane::e2e
