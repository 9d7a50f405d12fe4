#include "platform/win32/Win32HiddenRecordFile.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <vector>

#include "platform/win32/Owners.h"

namespace hushpane::win32 {
namespace {

constexpr wchar_t kFolderName[] = L"Hushpane";
constexpr wchar_t kFileName[] = L"hidden.txt";
// Written first, then moved over the record in one step.
constexpr wchar_t kNewFileSuffix[] = L".new";
// No record of ours is near this size; reading stops there and the record fails to parse.
constexpr DWORD kLargestRead = (1 << 20) + 1;

std::wstring BaseFolder() {
    wchar_t folder[MAX_PATH] = {};
    if (SUCCEEDED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                                   SHGFP_TYPE_CURRENT, folder))) {
        return folder;
    }
    const DWORD length = GetTempPathW(MAX_PATH, folder);
    return length > 0 && length < MAX_PATH ? std::wstring(folder, length) : std::wstring();
}

bool WriteWhole(const std::wstring& path, const std::string& contents) {
    const UniqueHandle file(NullIfInvalid(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr)));
    if (!file) return false;
    DWORD written = 0;
    return WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written,
                     nullptr) &&
           written == contents.size();
}

}  // namespace

const std::wstring& Win32HiddenRecordFile::Path() {
    if (path_.empty()) {
        folder_ = BaseFolder();
        if (!folder_.empty() && folder_.back() != L'\\') folder_ += L'\\';
        folder_ += kFolderName;
        path_ = folder_ + L'\\' + kFileName;
    }
    return path_;
}

std::optional<std::string> Win32HiddenRecordFile::Read() {
    const UniqueHandle file(NullIfInvalid(CreateFileW(
        Path().c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, 0, nullptr)));
    if (!file) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return std::nullopt;
        return std::string();  // there, but not ours to read: never trusted
    }
    std::vector<char> bytes(kLargestRead);
    DWORD read = 0;
    if (!ReadFile(file.get(), bytes.data(), kLargestRead, &read, nullptr)) return std::string();
    return std::string(bytes.data(), read);
}

bool Win32HiddenRecordFile::Replace(const std::string& contents) {
    const std::wstring newFile = Path() + kNewFileSuffix;
    // Made for every record, since the folder goes with the last one.
    CreateDirectoryW(folder_.c_str(), nullptr);  // already there, or reported by the write
    if (!WriteWhole(newFile, contents)) {
        DeleteFileW(newFile.c_str());
        return false;
    }
    return MoveFileExW(newFile.c_str(), Path().c_str(), MOVEFILE_REPLACE_EXISTING);
}

void Win32HiddenRecordFile::Remove() {
    DeleteFileW(Path().c_str());
    // Only while empty: whatever else is in it is not ours to take.
    RemoveDirectoryW(folder_.c_str());
}

}  // namespace hushpane::win32
