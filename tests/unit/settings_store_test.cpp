/*
 * Checks how SettingsStore reads and writes its two files, the binary Uenroll.dat and the
 * config.ini beside it, on an in-memory file fake. A shared table of cases runs through an
 * adapter, and a further test pins the exact sequence of file calls. The largest group covers a
 * load that failed: the defaults are then in force, and a later save must merge the user's changes
 * into what the files hold, not overwrite them with defaults. That group depends on order: failed
 * load, change, then the operation under test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "settings/SettingsStore.h"
#include "tests/fakes/FakeFiles.h"
#include "tests/shared/SettingsFileCases.h"

namespace hushpane {
namespace {

using namespace settings_cases;

// Ends in a separator because file names are appended to it directly.
constexpr char kFolder[] = "C:\\Program Files\\Hushpane\\";

// Keeps a file held open by another program for as long as the object lives: the constructor
// starts the hold and the destructor ends it. The FakeFiles object has to outlive it.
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

// Adapts the file fake to the interface the shared cases are written against. Names are relative
// to the folder, so each method puts Path() in front. The log comes before fakeFiles, which is
// built with a reference to it.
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
    // Tells the shared cases that a read-only mark does stop writes here; the read-only INI case
    // further down relies on the same behaviour.
    bool ReadOnlyIsEnforced() override { return true; }
};

class SettingsStoreOnFakeFilesTest : public testing::TestWithParam<SettingsFileCase> {};

TEST_P(SettingsStoreOnFakeFilesTest, LeavesTheFilesAndSettingsAsExpected) {
    // A new folder for each case keeps files and holds of one case out of the next.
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
    // The list must match call for call. Saving options first reads one byte at 233, the last of
    // the four that start at 230, before it writes anything. Saving the hotkey writes the three
    // 4-byte values and leaves the INI alone.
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
        // The highest offset used is 350 with one byte, so 351 bytes are the least that let the
        // load reach its end.
        files.AddFile(dat, std::string(351, '\0'));
        files.AddFile(ini, "");
        if (c.iniReadOnly) files.SetReadOnly(ini);
        SettingsStore store(files, kFolder);
        Settings settings;
        settings.AutoOpenFile = "f";
        settings.AutoOpenWebAddress = "w";
        // The returned text is not looked at, since this test is about the calls; with the
        // read-only INI the log ends at the first write, without the web value.
        RunOperation(store, c.operation, settings);
        EXPECT_EQ(log.calls, c.calls);
    }
}

// The values differ from what a failed load leaves, so a default written by mistake shows up.
// HideFloating is not set here, which leaves it free for a change in the tests below.
const Settings kHeldSettings{.HotkeyModifier = hooklib::kModifierCtrlAlt,
                             .HotkeyKey = kVkA,
                             .MouseCode = -2,
                             .MuteWhileHidden = 1,
                             .AutoStart = 1,
                             .AutoOpen = 1,
                             .AutoOpenKind = kOpenWebPage,
                             .AutoOpenFile = "C:\\a.txt",
                             .AutoOpenWebAddress = "www.example.com"};

// Files holding other settings than the defaults, and a store whose load met Uenroll.dat held
// open by another program, so the defaults stayed in force; the file is free again.
struct AfterAFailedLoad {
    const std::string dat = std::string(kFolder) + kBinaryFile;
    const std::string ini = std::string(kFolder) + kIniFile;
    // Random bytes fill the places between the settings, so comparing the whole file also catches
    // a save that touches a byte it does not own.
    const std::string heldBinary = WithSettings(RandomBytes(400), kHeldSettings);
    const std::string heldIni =
        IniText(kHeldSettings.AutoOpenFile, kHeldSettings.AutoOpenWebAddress);
    fake::CallLog log;
    fake::FakeFiles files{log};
    SettingsStore store{files, kFolder};
    Settings settings;

    AfterAFailedLoad() {
        files.AddFile(dat, heldBinary);
        files.AddFile(ini, heldIni);
        // The hold lasts for this one load. The expected outcome carries a value, which here means
        // a failure, and the files can be opened again before the test goes on.
        files.HoldOpenElsewhere(dat, true);
        EXPECT_TRUE(store.LoadSettings(settings).has_value());
        files.HoldOpenElsewhere(dat, false);
    }
    void ExpectInForce(const Settings& expected) const {
        EXPECT_EQ(Fields(settings), Fields(expected));
        EXPECT_EQ(settings.AutoOpenFile, expected.AutoOpenFile);
        EXPECT_EQ(settings.AutoOpenWebAddress, expected.AutoOpenWebAddress);
    }
};

void ChangeNothing(Settings& /*settings*/) {}
// Changes the file path but not the web address, so an options save has to combine a new value and
// a held one within the same INI file.
void ChangeOptionsAndFile(Settings& s) {
    s.HideFloating = 1;
    s.AutoOpenKind = kOpenFile;
    s.AutoOpenFile = "C:\\b.txt";
}
// Ctrl+Z differs both from the held Ctrl+Alt+A and from the default Esc, so the result shows which
// source was used.
void ChangeHotkey(Settings& s) {
    s.HotkeyModifier = hooklib::kModifierCtrl;
    s.HotkeyKey = kVkZ;
}

// The page saved writes its fields as the files held them, but for the changes; from then on
// the files' settings with every change are in force, those of the other page included.
TEST(SettingsStoreAfterAFailedLoadTest, ASaveWritesTheChangesOverWhatTheFilesHold) {
    struct Case {
        const char* name;
        void (*change)(Settings&);
        Operation operation;
    };
    const Case cases[] = {
        {"options saved unchanged", ChangeNothing, Operation::SaveOptions},
        {"options saved changed", ChangeOptionsAndFile, Operation::SaveOptions},
        {"options saved, the hotkey changed", ChangeHotkey, Operation::SaveOptions},
        {"hotkey saved unchanged", ChangeNothing, Operation::SaveHotkey},
        {"hotkey saved changed", ChangeHotkey, Operation::SaveHotkey},
        {"hotkey saved, options changed", ChangeOptionsAndFile, Operation::SaveHotkey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AfterAFailedLoad folder;
        // The same change is applied to the defaults in force and to the held settings, and the
        // second gives the expected merge. With ChangeOptionsAndFile, AutoOpenKind becomes the
        // file kind because it was changed, while HotkeyKey becomes the held A because it was not.
        c.change(folder.settings);
        Settings expected = kHeldSettings;
        c.change(expected);

        EXPECT_EQ(RunOperation(folder.store, c.operation, folder.settings), "");
        folder.ExpectInForce(expected);
        const bool options = c.operation == Operation::SaveOptions;
        // The file takes on just the fields of the page saved. After a hotkey save with changed
        // options, the new options are in force but their bytes on disk are still the held ones.
        const std::string binaryAfter = options ? WithOptions(folder.heldBinary, expected)
                                                : WithHotkey(folder.heldBinary, expected);
        const std::string iniAfter =
            options ? IniText(expected.AutoOpenFile, expected.AutoOpenWebAddress) : folder.heldIni;
        EXPECT_EQ(folder.files.Contents(folder.dat), binaryAfter);
        EXPECT_EQ(folder.files.Contents(folder.ini), iniAfter);
    }
}

// Until the files have been read, the changes are measured against the first failed load:
// neither a save that still cannot open the file nor a second failed load forgets them.
TEST(SettingsStoreAfterAFailedLoadTest, AnotherFailureKeepsTheChangesForTheSaveThatReads) {
    for (const Operation failing : {Operation::SaveOptions, Operation::Load}) {
        SCOPED_TRACE(failing == Operation::Load ? "load" : "save");
        AfterAFailedLoad folder;
        ChangeOptionsAndFile(folder.settings);
        Settings expected = kHeldSettings;
        ChangeOptionsAndFile(expected);

        // Held again for a second failure. Afterwards both files must be unchanged, as nothing
        // could be merged yet.
        folder.files.HoldOpenElsewhere(folder.dat, true);
        EXPECT_EQ(RunOperation(folder.store, failing, folder.settings),
                  std::string("Cannot open file ") + kFolder + kBinaryFile);
        folder.files.HoldOpenElsewhere(folder.dat, false);
        EXPECT_EQ(folder.files.Contents(folder.dat), folder.heldBinary);
        EXPECT_EQ(folder.files.Contents(folder.ini), folder.heldIni);

        // The first operation that can read the files. It must still find the changes made before
        // the second failure; had that failure become the new starting point, they would count as
        // unchanged and the held values would win.
        EXPECT_EQ(folder.store.SaveOptionSettings(folder.settings), std::nullopt);
        folder.ExpectInForce(expected);
        EXPECT_EQ(folder.files.Contents(folder.dat), WithOptions(folder.heldBinary, expected));
    }
}

// Once read, the files no longer decide: a value set back to the one the failed load left is
// the user's choice too.
TEST(SettingsStoreAfterAFailedLoadTest, OnceTheFilesAreReadEverySaveWritesWhatIsInForce) {
    for (const Operation reading : {Operation::SaveHotkey, Operation::Load}) {
        SCOPED_TRACE(reading == Operation::Load ? "read by a load" : "read by a save");
        AfterAFailedLoad folder;
        EXPECT_EQ(RunOperation(folder.store, reading, folder.settings), "");
        ASSERT_EQ(folder.settings.MuteWhileHidden, 1);

        // 0 is what the failed load left and 1 is what the file held. If the save still measured
        // changes against the failed load, 0 would look unchanged and 1 would be written back;
        // byte 300 must be 0.
        folder.settings.MuteWhileHidden = 0;
        EXPECT_EQ(folder.store.SaveOptionSettings(folder.settings), std::nullopt);
        EXPECT_EQ(folder.files.Contents(folder.dat)->at(300), 0);
    }
}

TEST(SettingsStoreTest, FolderOfCutsAfterTheLastSeparatorOfEitherKind) {
    // The separator stays in the result, so a file name can be appended directly. With mixed
    // separators the later one counts, whichever kind it is: "C:\Tools/Hushpane/Hushpane.exe" is
    // cut after the second slash, not after the backslash. A bare file name gives an empty folder.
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
