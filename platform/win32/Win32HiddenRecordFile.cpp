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

// Makes the file as disposition says and writes contents into it whole, then closes it.
// ERROR_SUCCESS, or why not; a file it made but could not fill is removed again.
DWORD WriteWhole(const std::wstring& path, const std::string& contents, DWORD disposition) {
    UniqueHandle file(NullIfInvalid(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, disposition, 0, nullptr)));
    if (!file) return GetLastError();
    DWORD written = 0;
    if (WriteFile(file.get(), contents.data(), static_cast<DWORD>(contents.size()), &written,
                  nullptr) &&
        written == contents.size()) {
        return ERROR_SUCCESS;
    }
    file.reset();
    DeleteFileW(path.c_str());
    return ERROR_WRITE_FAULT;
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
    const std::wstring& path = Path();  // finds the folder too
    // Made for every record, since the folder goes with the last one.
    CreateDirectoryW(folder_.c_str(), nullptr);  // already there, or reported by the write
    // The first record of a cleared screen has no old one to keep, and a file cut short is no
    // record: the next start removes it unread. So it is written in place, without the second
    // file and the move, which take about half of a record's time, and the first record holds
    // up a hide press's first window.
    const DWORD fresh = WriteWhole(path, contents, CREATE_NEW);
    if (fresh != ERROR_FILE_EXISTS) return fresh == ERROR_SUCCESS;
    const std::wstring newFile = path + kNewFileSuffix;
    if (WriteWhole(newFile, contents, CREATE_ALWAYS) != ERROR_SUCCESS) {
        DeleteFileW(newFile.c_str());
        return false;
    }
    return MoveFileExW(newFile.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING);
}

void Win32HiddenRecordFile::Remove() {
    DeleteFileW(Path().c_str());
    // Only while empty: whatever else is in it is not ours to take.
    RemoveDirectoryW(folder_.c_str());
}

}  // namespace hushpane::win32
