/*
 * Locates, checks, writes and removes the record file, and builds the text lines a record is made
 * of. Each function works the path out anew through HiddenRecordFile, so no state is kept between
 * calls. The line functions only return text; a test joins their results and hands them to
 * WriteHiddenRecord.
 */
#include "harness/HiddenRecord.h"

#include <shlobj.h>

#include <system_error>

#include "harness/Files.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kFolderName[] = L"Hushpane";
constexpr wchar_t kFileName[] = L"hidden.txt";

}  // namespace

std::optional<std::filesystem::path> HiddenRecordFile() {
    wchar_t localAppData[MAX_PATH];
    if (FAILED(SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT,
                                localAppData))) {
        return std::nullopt;
    }
    return std::filesystem::path(localAppData) / kFolderName / kFileName;
}

bool HiddenRecordExists() {
    const std::optional<std::filesystem::path> file = HiddenRecordFile();
    std::error_code error;
    // With an error code passed in, a failed lookup counts as absent and does not throw.
    return file && std::filesystem::exists(*file, error);
}

bool HiddenRecordFolderExists() {
    const std::optional<std::filesystem::path> file = HiddenRecordFile();
    wchar_t temp[MAX_PATH + 1];
    const DWORD tempLength = GetTempPathW(MAX_PATH + 1, temp);
    std::error_code error;
    // The temporary folder is still checked when the system names no local application data
    // folder.
    return (file && std::filesystem::exists(file->parent_path(), error)) ||
           (tempLength > 0 &&
            std::filesystem::exists(std::filesystem::path(temp) / kFolderName, error));
}

bool WriteHiddenRecord(const std::string& bytes) {
    const std::optional<std::filesystem::path> file = HiddenRecordFile();
    if (!file) return false;
    std::error_code error;
    std::filesystem::create_directories(file->parent_path(), error);
    // The error code decides, because create_directories also returns false when the folder is
    // already there.
    return !error && CreateFileWithBytes(*file, bytes);
}

bool RemoveHiddenRecord() {
    const std::optional<std::filesystem::path> file = HiddenRecordFile();
    if (!file) return false;
    std::error_code error;
    // Everything else in the folder goes too. A folder that was never there is no error, so the
    // result is then true.
    std::filesystem::remove_all(file->parent_path(), error);
    return !error;
}

std::string RecordHeaderLine() {
    return "Hushpane hidden 1\n";
}

std::string RecordRunLine(DWORD processId, std::uint64_t startTime) {
    return "run " + std::to_string(processId) + " " + std::to_string(startTime) + "\n";
}

std::string RecordWindowLine(HWND window, DWORD ownerProcessId, const std::string& className) {
    // Window handles are 32-bit values even in 64-bit processes, so the record keeps them so.
    const auto handle = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window));
    // Handle 0x10042, owner 1234 and class Edit give "window 65602 1234 Edit". The class name
    // comes last, so spaces in it do not shift the numbers.
    return "window " + std::to_string(handle) + " " + std::to_string(ownerProcessId) + " " +
           className + "\n";
}

std::string RecordEndLine() {
    return "end\n";
}

}  // namespace hushpane::e2e
