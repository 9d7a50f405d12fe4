#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which they need.
#include <shlobj.h>
#include <shobjidl.h>

#include <string>

#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"
#include "platform/win32/Win32Kernel.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/Win32StartupLinks.h"
#include "settings/StartupShortcut.h"
#include "tests/win/AnsiForm.h"
#include "tests/win/StandInShellLink.h"

namespace hushpane {
namespace {

using win32::Narrow;

// Relative to the current user's root key, which ReadCurrentUserString supplies itself.
const std::string kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// Our own keys for values of every kind, removed again by the tests that make them.
const wchar_t kScratchRoot[] = L"Software\\Hushpane tests";
// Lies under kScratchRoot, so deleting that tree removes this key too.
const std::string kScratchKey = "Software\\Hushpane tests\\Registry adapter";
// Greek with its accents and Korean: outside code page 936, so only the wide calls keep it.
const wchar_t kNonAnsiName[] = L"hushpane-Ελληνικά-한글";

// Asks the shell directly, as a check on what the adapters say. The array starts zeroed, so a
// failed call gives an empty string. The path has no backslash at its end.
std::wstring ShellStartupFolder() {
    wchar_t folder[MAX_PATH] = {};
    SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, folder);
    return folder;
}

std::wstring ModulePath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

// Only builds the path and creates nothing. The temporary folder's path already ends in a
// backslash.
std::wstring TempPath(const std::wstring& name) {
    wchar_t folder[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, folder);
    return folder + name;
}

// False for a folder as well as for a missing path.
bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// A new folder as the process's current directory; the previous one is back, and the folder
// gone, when this is destroyed.
class TemporaryCurrentDirectory {
  public:
    explicit TemporaryCurrentDirectory(const std::wstring& name) : path_(TempPath(name)) {
        wchar_t previous[MAX_PATH] = {};
        // Read before the change below, since afterwards the old directory could no longer be
        // found out.
        GetCurrentDirectoryW(MAX_PATH, previous);
        previous_ = previous;
        CreateDirectoryW(path_.c_str(), nullptr);
        SetCurrentDirectoryW(path_.c_str());
    }
    ~TemporaryCurrentDirectory() {
        // Must come before the removal: Windows keeps the current directory open, and it cannot be
        // removed while it is in use. RemoveDirectoryW takes only an empty folder, so nothing may
        // be left in it.
        SetCurrentDirectoryW(previous_.c_str());
        RemoveDirectoryW(path_.c_str());
    }
    TemporaryCurrentDirectory(const TemporaryCurrentDirectory&) = delete;
    TemporaryCurrentDirectory& operator=(const TemporaryCurrentDirectory&) = delete;

    const std::wstring& path() const { return path_; }

  private:
    std::wstring path_;
    std::wstring previous_;
};

struct SavedLink {
    std::string target;
    std::string workingDirectory;
};

// Loads a shortcut file the way the shell does when it starts one.
SavedLink ReadShortcut(const std::wstring& path) {
    // Declared first so that it is destroyed last: both interface pointers must be released before
    // COM is uninitialised.
    win32::ComApartment apartment;
    win32::ComPtr<IShellLinkW> link;
    win32::ComPtr<IPersistFile> file;
    // The order matters, as each step uses the pointer the one before it obtained, and the first
    // failure skips the rest.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.put_void())) ||
        FAILED(link->QueryInterface(IID_IPersistFile, file.put_void())) ||
        FAILED(file->Load(path.c_str(), STGM_READ))) {
        // The fatal assertions need a function that returns void, so this one records a failure
        // and returns empty strings, which then differ from what the caller expects.
        ADD_FAILURE() << "cannot load " << Narrow(path);
        return {};
    }
    wchar_t target[MAX_PATH] = {};
    wchar_t workingDirectory[MAX_PATH] = {};
    // SLGP_RAWPATH gives the target as it is stored, with any environment variables left
    // unexpanded.
    link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
    link->GetWorkingDirectory(workingDirectory, MAX_PATH);
    return {Narrow(target), Narrow(workingDirectory)};
}

TEST(StartupShortcutAdapterTest, CheckingLinksThisProgramInTheStartupFolderAndUncheckingRemoves) {
    win32::Win32Registry registry;
    win32::Win32StartupLinks links;
    win32::Win32Kernel kernel;
    StartupShortcut shortcut(registry, links, kernel);
    const std::wstring linkPath = ShellStartupFolder() + L"\\Hushpane.lnk";
    // A shortcut left by an earlier run would satisfy the check for the file even if nothing were
    // written.
    DeleteFileW(linkPath.c_str());

    // Once from the test's own directory, then again from one only the wide calls can name:
    // the second click must replace the first shortcut.
    EXPECT_EQ(shortcut.Update(true), 1);
    ASSERT_TRUE(IsFile(linkPath));
    {
        // The link stores the directory that is current when Update runs. Finding this one in it
        // tells the second write from the first, and linkPath is absolute, so the change does not
        // affect where the link is looked for.
        TemporaryCurrentDirectory currentDirectory(kNonAnsiName);
        // If the code page could spell the folder, ANSI calls would pass as well.
        ASSERT_FALSE(HasAnsiForm(currentDirectory.path())) << "code page " << GetACP();
        EXPECT_EQ(shortcut.Update(true), 1);
        const SavedLink saved = ReadShortcut(linkPath);
        EXPECT_EQ(saved.target, Narrow(ModulePath()));
        EXPECT_EQ(saved.workingDirectory, Narrow(currentDirectory.path()));
    }

    EXPECT_EQ(shortcut.Update(false), 0);
    EXPECT_FALSE(IsFile(linkPath));
}

TEST(StartupShortcutAdapterTest, RegistryAndShellNameTheSameExistingStartupFolder) {
    win32::Win32Registry registry;
    win32::Win32StartupLinks links;
    const std::string folder = registry.ReadCurrentUserString(kShellFolders, "Startup");
    // Two empty strings would be equal, so the comparison below needs this check first.
    EXPECT_FALSE(folder.empty());
    EXPECT_EQ(folder, links.ShellStartupFolder());
    const DWORD attributes = GetFileAttributesW(win32::Widen(folder).c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, the folder bit included, so the next check alone
    // would accept a missing path.
    EXPECT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_NE(attributes & FILE_ATTRIBUTE_DIRECTORY, 0u);
}

TEST(Win32StartupLinksTest, FindsAndDeletesFilesButNotFolders) {
    win32::Win32StartupLinks links;
    const std::wstring file = TempPath(std::wstring(kNonAnsiName) + L".lnk");
    const std::wstring folder = TempPath(kNonAnsiName);
    // Closed at once because the handle shares nothing and would stop the adapter from deleting
    // the file.
    CloseHandle(CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    CreateDirectoryW(folder.c_str(), nullptr);

    EXPECT_TRUE(links.ShortcutExists(Narrow(file)));
    // Something does exist at this path, so the adapter has to look at what it is and not just
    // whether it is there.
    EXPECT_FALSE(links.ShortcutExists(Narrow(folder)));
    links.DeleteShortcut(Narrow(file));
    EXPECT_FALSE(links.ShortcutExists(Narrow(file)));
    // Confirmed without the adapter, whose own answer could be wrong about the deletion.
    EXPECT_FALSE(IsFile(file));

    RemoveDirectoryW(folder.c_str());
}

TEST(Win32StartupLinksTest, WritesAndReplacesALinkAndReportsOneThatCannotBeWritten) {
    win32::Win32StartupLinks links;
    const std::wstring path = TempPath(std::wstring(kNonAnsiName) + L".lnk");
    const std::string target = Narrow(ModulePath());
    // Makes the first write below create the file and the second replace it.
    DeleteFileW(path.c_str());

    EXPECT_TRUE(links.WriteShortcut(Narrow(path), target, "C:\\"));
    // Only the working directory differs from the first write, so reading it back shows which of
    // the two was kept. It is stored as text, and this test makes no such folder.
    EXPECT_TRUE(links.WriteShortcut(Narrow(path), target, Narrow(TempPath(kNonAnsiName))));
    const SavedLink saved = ReadShortcut(path);
    EXPECT_EQ(saved.target, target);
    EXPECT_EQ(saved.workingDirectory, Narrow(TempPath(kNonAnsiName)));
    DeleteFileW(path.c_str());

    // The parent folder does not exist, so the link cannot be saved and the adapter has to report
    // that.
    const std::wstring missingFolder = TempPath(std::wstring(kNonAnsiName) + L"\\missing");
    EXPECT_FALSE(links.WriteShortcut(Narrow(missingFolder + L"\\Hushpane.lnk"), target, "C:\\"));
    EXPECT_FALSE(IsFile(missingFolder + L"\\Hushpane.lnk"));
}

// Against a stand-in for the shell's link object: the steps the adapter takes, and what it
// releases when one of them fails.
TEST(Win32StartupLinksTest, EveryStepEndsInReleasingWhatWasObtainedBeforeCOMIsUninitialised) {
    using stand_in::Calls;
    using stand_in::Step;
    const std::string path = "C:\\Startup\\Hushpane.lnk";
    const std::string target = "C:\\Program Files\\Hushpane\\Hushpane.exe";
    const std::string folder = "E:\\工作";
    struct Case {
        const char* name;
        Step failingStep;
        Calls calls;
    };
    // Each failing row follows the first one up to its failing step and then goes straight to the
    // clean-up. Only what was obtained is released, the newest first: a failed save releases
    // IPersistFile and then IShellLinkW, a failed QueryInterface only IShellLinkW, and a failed
    // creation nothing. CoUninitialize ends every row.
    const Case cases[] = {
        {"none failing",
         Step::None,
         {"CoInitialize", "CoCreateInstance ShellLink", "SetPath " + target,
          "SetWorkingDirectory " + folder, "QueryInterface IPersistFile", "Save " + path,
          "Release IPersistFile", "Release IShellLinkW", "CoUninitialize"}},
        {"creating the link",
         Step::CreateInstance,
         {"CoInitialize", "CoCreateInstance ShellLink failed", "CoUninitialize"}},
        {"setting the target",
         Step::SetPath,
         {"CoInitialize", "CoCreateInstance ShellLink", "SetPath " + target + " failed",
          "Release IShellLinkW", "CoUninitialize"}},
        {"setting the working directory",
         Step::SetWorkingDirectory,
         {"CoInitialize", "CoCreateInstance ShellLink", "SetPath " + target,
          "SetWorkingDirectory " + folder + " failed", "Release IShellLinkW", "CoUninitialize"}},
        {"getting the file interface",
         Step::QueryFile,
         {"CoInitialize", "CoCreateInstance ShellLink", "SetPath " + target,
          "SetWorkingDirectory " + folder, "QueryInterface IPersistFile failed",
          "Release IShellLinkW", "CoUninitialize"}},
        {"saving",
         Step::Save,
         {"CoInitialize", "CoCreateInstance ShellLink", "SetPath " + target,
          "SetWorkingDirectory " + folder, "QueryInterface IPersistFile",
          "Save " + path + " failed", "Release IPersistFile", "Release IShellLinkW",
          "CoUninitialize"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so the calls of one do not run into the next. It is declared before
        // the installation that records into it, and so outlives it.
        stand_in::Script script;
        script.failingStep = c.failingStep;
        stand_in::Installation installation(script);
        ASSERT_TRUE(installation.Working());
        win32::Win32StartupLinks links;
        // True is expected only in the row where no step fails.
        EXPECT_EQ(links.WriteShortcut(path, target, folder), c.failingStep == Step::None);
        EXPECT_EQ(script.calls, c.calls);
    }
}

// A key of values of every kind under the current user, removed again when destroyed.
class ScratchKey {
  public:
    ScratchKey() {
        // Creates the missing parent keys as well.
        RegCreateKeyExW(HKEY_CURRENT_USER, win32::Widen(kScratchKey).c_str(), 0, nullptr, 0,
                        KEY_WRITE, nullptr, &key_, nullptr);
    }
    ~ScratchKey() {
        RegCloseKey(key_);
        // Deletes from the root, not just the key made above, so no empty parent stays behind.
        RegDeleteTreeW(HKEY_CURRENT_USER, kScratchRoot);
    }
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    // size in bytes, so a string can be stored without its terminator.
    void Set(const wchar_t* name, DWORD type, const void* data, std::size_t size) {
        // Type and bytes are stored as given, even when they do not match, which lets a test write
        // values that a well-behaved program would not.
        RegSetValueExW(key_, name, 0, type, static_cast<const BYTE*>(data),
                       static_cast<DWORD>(size));
    }

  private:
    HKEY key_ = nullptr;
};

TEST(Win32RegistryTest, ReadsStringValuesOnlyAndCreatesNoKey) {
    const std::wstring text = L"C:\\Ελληνικά\\中文";
    const std::wstring expandable = L"%APPDATA%\\Startup";
    const DWORD number = 7;
    const BYTE bytes[] = {'a', 0, 'b', 0, 0, 0};
    ScratchKey scratch;
    scratch.Set(L"text", REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    // The registry keeps exactly these bytes and adds no terminator, so a reader has to take the
    // end of the text from the size.
    scratch.Set(L"unterminated", REG_SZ, text.c_str(), text.size() * sizeof(wchar_t));
    // Expected back with %APPDATA% still in it: reading must not expand the variable.
    scratch.Set(L"expandable", REG_EXPAND_SZ, expandable.c_str(),
                (expandable.size() + 1) * sizeof(wchar_t));
    // Three bytes are one and a half UTF-16 units: the whole of a and the low byte of b. The
    // expected text is ab, so the missing high byte has to count as zero.
    scratch.Set(L"odd size", REG_SZ, bytes, 3);
    scratch.Set(L"number", REG_DWORD, &number, sizeof(number));
    // The same bytes would read as ab if stored as text, so the empty result expected here comes
    // from the type alone.
    scratch.Set(L"bytes", REG_BINARY, bytes, sizeof(bytes));
    // An empty name means the key's default value. The size of the literal includes its
    // terminator.
    scratch.Set(L"", REG_SZ, L"default", sizeof(L"default"));

    struct Case {
        std::string key;
        const char* value;
        std::string expected;
    };
    const std::string missingKey = kScratchKey + "\\missing";
    // A value of another type, a missing value and a missing key all read as an empty string, so a
    // caller cannot tell them apart.
    const Case cases[] = {
        {kScratchKey, "text", Narrow(text)},
        {kScratchKey, "unterminated", Narrow(text)},
        {kScratchKey, "expandable", Narrow(expandable)},
        {kScratchKey, "odd size", "ab"},
        {kScratchKey, "", "default"},
        {kScratchKey, "number", ""},
        {kScratchKey, "bytes", ""},
        {kScratchKey, "missing", ""},
        {missingKey, "text", ""},
    };
    win32::Win32Registry registry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + " " + c.value);
        EXPECT_EQ(registry.ReadCurrentUserString(c.key, c.value), c.expected);
    }
    // The loop has already read from missingKey, so a reader that creates the keys it opens would
    // be caught here.
    HKEY created = nullptr;
    EXPECT_NE(
        RegOpenKeyExW(HKEY_CURRENT_USER, win32::Widen(missingKey).c_str(), 0, KEY_READ, &created),
        ERROR_SUCCESS);
}

}  // namespace
}  // namespace hushpane
