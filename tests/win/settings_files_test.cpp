/*
 * Runs a shared list of settings cases on real files, first in a folder with a plain name and then
 * in one the ANSI code page should not be able to spell. The folder object hands a case the real
 * file adapter and its path, along with the means to put files in place, lock them and read them
 * back. Whatever it created goes when it is destroyed. Two tests stand apart from the list: one
 * reads ini values that end at the limit of the buffer, the other compares the default settings
 * file beside the program with the defaults in code.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"
#include "platform/win32/Win32Files.h"
#include "platform/win32/Win32Kernel.h"
#include "settings/SettingsStore.h"
#include "tests/shared/SettingsFileCases.h"
#include "tests/win/AnsiForm.h"

namespace hushpane {
namespace {

using namespace settings_cases;
using win32::UniqueHandle;

// Hangul has no form in code page 936 (nor in 1252), so only the wide calls can reach a
// folder with this name.
constexpr wchar_t kNonAnsiName[] = L"\uD55C\uAE00";

UniqueHandle OpenFile(const std::wstring& path, DWORD access, DWORD share) {
    const HANDLE file = CreateFileW(path.c_str(), access, share, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    // CreateFileW reports failure as INVALID_HANDLE_VALUE, which is not null. Turning it into null
    // makes the owner empty, so callers can simply test it.
    return UniqueHandle(file == INVALID_HANDLE_VALUE ? nullptr : file);
}

// Nothing at the path, or a folder there, gives nullopt, while an empty file gives an empty
// string, so a test can tell missing from empty.
std::optional<std::string> ReadWholeFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return std::nullopt;
    }
    const UniqueHandle file = OpenFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE);
    if (!file) return std::nullopt;
    std::string bytes;
    char chunk[4096];
    DWORD moved = 0;
    // At the end of the file ReadFile succeeds with zero bytes, hence the second condition. A file
    // of 5000 bytes arrives as 4096, then 904, then 0.
    while (ReadFile(file.get(), chunk, sizeof chunk, &moved, nullptr) && moved > 0) {
        bytes.append(chunk, moved);
    }
    return bytes;
}

class Win32HeldFile : public HeldFile {
  public:
    // Share mode 0 refuses other opens for reading, writing or deleting as long as this object
    // holds the file.
    explicit Win32HeldFile(const std::wstring& path)
        : file_(OpenFile(path, GENERIC_READ | GENERIC_WRITE, 0)) {}

  private:
    UniqueHandle file_;
};

// A fresh folder under the temporary folder, removed with its files when the object goes.
class Win32SettingsFolder : public SettingsFolder {
  public:
    explicit Win32SettingsFolder(const std::wstring& suffix) {
        static unsigned serial = 0;
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        // The process id and the counter keep folders apart: the second one made by process 1234
        // with an empty suffix is hushpane-settings-1234-2. GetTempPathW ends its result with a
        // backslash, so none is added.
        folder_ = std::wstring(temp) + L"hushpane-settings-" +
                  std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++serial) +
                  suffix;
        // Also false when the folder already existed, so a test that asserts created() does not
        // start among old files.
        created_ = CreateDirectoryW(folder_.c_str(), nullptr) != FALSE;
    }
    ~Win32SettingsFolder() override {
        // Read-only files would stop the removal.
        for (const std::wstring& path : readOnly_) {
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        }
        // With an error code remove_all reports a failed removal there instead of throwing, which
        // a destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Win32SettingsFolder(const Win32SettingsFolder&) = delete;
    Win32SettingsFolder& operator=(const Win32SettingsFolder&) = delete;

    bool created() const { return created_; }

    Files& files() override { return files_; }
    // Ends in a backslash so that a file name can be appended directly.
    std::string Path() const override { return win32::Narrow(folder_) + "\\"; }
    void PutFile(const std::string& name, const std::string& bytes) override {
        const HANDLE file = CreateFileW(PathOf(name).c_str(), GENERIC_WRITE, 0, nullptr,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        // Tested before the handle is owned, because an owner is empty when it holds null, not
        // INVALID_HANDLE_VALUE. A failed assertion returns from this function only; the caller
        // goes on.
        ASSERT_NE(file, INVALID_HANDLE_VALUE) << name;
        const UniqueHandle owned(file);
        DWORD moved = 0;
        ASSERT_TRUE(
            WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &moved, nullptr));
    }
    void PutFolder(const std::string& name) override {
        ASSERT_TRUE(CreateDirectoryW(PathOf(name).c_str(), nullptr)) << name;
    }
    void MakeReadOnly(const std::string& name) override {
        // Recorded before the attribute is set, so the destructor resets the file even if the
        // assertion below returns early.
        readOnly_.push_back(PathOf(name));
        ASSERT_TRUE(SetFileAttributesW(readOnly_.back().c_str(), FILE_ATTRIBUTE_READONLY));
    }
    std::unique_ptr<HeldFile> HoldOpen(const std::string& name) override {
        return std::make_unique<Win32HeldFile>(PathOf(name));
    }
    std::optional<std::string> FileBytes(const std::string& name) override {
        return ReadWholeFile(PathOf(name));
    }
    // Opening without sharing succeeds only if no other handle is reading or writing the file,
    // which reveals one left open. A missing file also gives false.
    bool IsClosed(const std::string& name) override {
        return static_cast<bool>(OpenFile(PathOf(name), GENERIC_READ, 0));
    }
    // Finds out by trying: an empty probe file is marked read-only and then opened for writing.
    bool ReadOnlyIsEnforced() override {
        const std::string probe = "read-only probe";
        PutFile(probe, "");
        MakeReadOnly(probe);
        return !OpenFile(PathOf(probe), GENERIC_WRITE, 0);
    }

  private:
    std::wstring PathOf(const std::string& name) const {
        return folder_ + L"\\" + win32::Widen(name);
    }

    std::wstring folder_;
    bool created_ = false;
    std::vector<std::wstring> readOnly_;
    win32::Win32Files files_;
};

class SettingsStoreOnRealFilesTest : public testing::TestWithParam<SettingsFileCase> {};

TEST_P(SettingsStoreOnRealFilesTest, LeavesTheFilesAndSettingsAsExpected) {
    Win32SettingsFolder folder(L"");
    ASSERT_TRUE(folder.created());
    RunSettingsFileCase(GetParam(), folder);
}

INSTANTIATE_TEST_SUITE_P(SettingsFiles, SettingsStoreOnRealFilesTest,
                         testing::ValuesIn(SettingsFileCases()), CaseName);

class SettingsStoreInNonAnsiFolderTest : public testing::TestWithParam<SettingsFileCase> {};

TEST_P(SettingsStoreInNonAnsiFolderTest, LeavesTheFilesAndSettingsAsExpected) {
    // Where the code page can spell the name, ANSI calls would reach the folder too and the cases
    // would prove nothing, so the test fails instead.
    ASSERT_FALSE(HasAnsiForm(kNonAnsiName))
        << "the folder name must be outside code page " << GetACP();
    Win32SettingsFolder folder(kNonAnsiName);
    ASSERT_TRUE(folder.created());
    RunSettingsFileCase(GetParam(), folder);
}

INSTANTIATE_TEST_SUITE_P(SettingsFiles, SettingsStoreInNonAnsiFolderTest,
                         testing::ValuesIn(SettingsFileCases()), CaseName);

TEST(SettingsFilesAdapterTest, CutsAnsiValuesWithoutSplittingADoubleByteCharacter) {
    const std::string wide = "\xD6\xD0";  // one character of code page 936
    if (!IsDBCSLeadByte(static_cast<BYTE>(wide[0]))) {
        GTEST_SKIP() << "code page " << GetACP() << " has no double-byte characters";
    }
    struct Case {
        std::string value;
        std::string read;
    };
    // The buffer of 2048 leaves 2047 bytes beside the terminator. After 2045 letters the two-byte
    // character just fits; after 2046 only its first half would, so the whole character must go.
    const Case cases[] = {
        {std::string(2045, 'x') + wide + "yy", std::string(2045, 'x') + wide},
        {std::string(2046, 'x') + wide + "yy", std::string(2046, 'x')},
    };
    for (const Case& c : cases) {
        Win32SettingsFolder folder(L"");
        ASSERT_TRUE(folder.created());
        folder.PutFile("cut.ini", "[Dovavov]\r\nfile=" + c.value + "\r\n");
        EXPECT_EQ(
            folder.files().ReadIniString(folder.Path() + "cut.ini", "Dovavov", "file", "", 2048),
            c.read);
    }
}

// The build writes the default Uenroll.dat beside the program and these tests, since the
// program itself never creates one.
TEST(SettingsDefaultFileTest, ShippedFileHoldsExactlyTheDefaults) {
    win32::Win32Kernel kernel;
    const std::string shipped =
        SettingsStore::FolderOf(kernel.ExecutablePath()) + std::string(kBinaryFile);
    const auto bytes = ReadWholeFile(win32::Widen(shipped));
    ASSERT_TRUE(bytes.has_value()) << shipped;
    // The expected bytes start as 351 zeros with the default settings written over them.
    EXPECT_EQ(*bytes, WithSettings(std::string(351, '\0'), Settings{}));
    // These two checks read fixed places without WithSettings, so a mistake it shared with the
    // writer of the file would still show. The length 4 is needed because the literal would
    // otherwise end at its first zero byte.
    EXPECT_EQ(bytes->substr(215, 4), std::string("\x1B\0\0\0", 4));
    EXPECT_EQ(bytes->substr(230, 4), std::string("\xD0\0\0\0", 4));
}

}  // namespace
}  // namespace hushpane
