#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/SettingsStore.h"
#include "tests/fakes/FakeFiles.h"
#include "tests/shared/SettingsFileCases.h"

namespace hushpane {
namespace {

using namespace settings_cases;

constexpr char kFolder[] = "C:\\Program Files\\Hushpane\\";

class FakeHeldFile : public HeldFile {
  public:
    FakeHeldFile(fake::FakeFiles& files, std::string path) : files_(files), path_(std::move(path)) {
        files_.HoldOpenElsewhere(path_, true);
    }
    ~FakeHeldFile() override { files_.HoldOpenElsewhere(path_, false); }

  private:
    fake::FakeFiles& files_;
    std::string path_;
};

class FakeSettingsFolder : public SettingsFolder {
  public:
    fake::CallLog log;
    fake::FakeFiles fakeFiles{log};

    Files& files() override { return fakeFiles; }
    std::string Path() const override { return kFolder; }
    void PutFile(const std::string& name, const std::string& bytes) override {
        fakeFiles.AddFile(Path() + name, bytes);
    }
    void PutFolder(const std::string& name) override { fakeFiles.AddFolder(Path() + name); }
    void MakeReadOnly(const std::string& name) override { fakeFiles.SetReadOnly(Path() + name); }
    std::unique_ptr<HeldFile> HoldOpen(const std::string& name) override {
        return std::make_unique<FakeHeldFile>(fakeFiles, Path() + name);
    }
    std::optional<std::string> FileBytes(const std::string& name) override {
        return fakeFiles.Contents(Path() + name);
    }
    bool IsClosed(const std::string& name) override { return !fakeFiles.IsOpen(Path() + name); }
    bool ReadOnlyIsEnforced() override { return true; }
};

class SettingsStoreOnFakeFilesTest : public testing::TestWithParam<SettingsFileCase> {};

TEST_P(SettingsStoreOnFakeFilesTest, LeavesTheFilesAndSettingsAsExpected) {
    FakeSettingsFolder folder;
    RunSettingsFileCase(GetParam(), folder);
}

INSTANTIATE_TEST_SUITE_P(SettingsFiles, SettingsStoreOnFakeFilesTest,
                         testing::ValuesIn(SettingsFileCases()), CaseName);

// The order of the file calls is what keeps the file open only while it is used and makes a
// failed INI write end the save.
TEST(SettingsStoreTest, UsesTheFilesInOrderAndClosesBeforeTheIni) {
    const std::string dat = std::string(kFolder) + "Uenroll.dat";
    const std::string ini = std::string(kFolder) + "config.ini";
    struct Case {
        const char* name;
        Operation operation;
        bool iniReadOnly;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"load",
         Operation::Load,
         false,
         {"OpenExisting " + dat,
          "Seek 200",
          "Read 4",
          "Seek 215",
          "Read 4",
          "Seek 230",
          "Read 4",
          "Seek 300",
          "Read 1",
          "Seek 310",
          "Read 1",
          "Seek 315",
          "Read 1",
          "Seek 325",
          "Read 1",
          "Seek 350",
          "Read 1",
          "Close " + dat,
          "ReadIniString Dovavov file",
          "ReadIniString Dovavov web"}},
        {"save options",
         Operation::SaveOptions,
         false,
         {"OpenExisting " + dat, "Seek 233", "Read 1", "Seek 300", "Write 1", "Seek 310", "Write 1",
          "Seek 315", "Write 1", "Seek 325", "Write 1", "Seek 350", "Write 1", "Close " + dat,
          "WriteIniString Dovavov file=f", "WriteIniString Dovavov web=w"}},
        {"save options to a read-only ini stops at its first value",
         Operation::SaveOptions,
         true,
         {"OpenExisting " + dat, "Seek 233", "Read 1", "Seek 300", "Write 1", "Seek 310", "Write 1",
          "Seek 315", "Write 1", "Seek 325", "Write 1", "Seek 350", "Write 1", "Close " + dat,
          "WriteIniString Dovavov file=f"}},
        {"save hotkey",
         Operation::SaveHotkey,
         false,
         {"OpenExisting " + dat, "Seek 200", "Write 4", "Seek 215", "Write 4", "Seek 230",
          "Write 4", "Close " + dat}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::CallLog log;
        fake::FakeFiles files(log);
        files.AddFile(dat, std::string(351, '\0'));
        files.AddFile(ini, "");
        if (c.iniReadOnly) files.SetReadOnly(ini);
        SettingsStore store(files, kFolder);
        Settings settings;
        settings.AutoOpenFile = "f";
        settings.AutoOpenWebAddress = "w";
        RunOperation(store, c.operation, settings);
        EXPECT_EQ(log.calls, c.calls);
    }
}

TEST(SettingsStoreTest, FolderOfCutsAfterTheLastSeparatorOfEitherKind) {
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\Program Files\\Hushpane\\Hushpane.exe", "C:\\Program Files\\Hushpane\\"},
        {"\\\\server\\share\\Hushpane.exe", "\\\\server\\share\\"},
        {"C:\\Tools/Hushpane/Hushpane.exe", "C:\\Tools/Hushpane/"},
        {"C:\\Tools/Hushpane\\Hushpane.exe", "C:\\Tools/Hushpane\\"},
        {"C:\\Hushpane.exe", "C:\\"},
        {"Hushpane.exe", ""},
    };
    for (const auto& [path, folder] : cases) {
        EXPECT_EQ(SettingsStore::FolderOf(path), folder) << path;
    }
}

}  // namespace
}  // namespace hushpane
