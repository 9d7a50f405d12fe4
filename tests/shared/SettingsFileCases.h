/*
 * Describes each test of the settings store as a row of data and runs them all through one
 * function. A row gives the two files as they stand before, the settings in memory, one operation,
 * and the error, settings and files expected after it. RunSettingsFileCase sets up the files, runs
 * the operation, releases any file it held open and only then compares. SettingsFolder hides which
 * kind of folder is used, so a row must hold for both.
 */
#pragma once

// Cases of the settings store against the files in its folder, run twice: natively against
// the fake disk, and under Wine against real files, so the fake is held to what Windows
// does and the store to both.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/SettingsFileError.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"

namespace hushpane::settings_cases {

// Used both to set up the files and to build the expected error texts.
inline constexpr char kBinaryFile[] = "Uenroll.dat";
inline constexpr char kIniFile[] = "config.ini";

// A file held open without sharing, as another program might; released when destroyed.
class HeldFile {
  public:
    // Virtual because the lock is released through a pointer to this base.
    virtual ~HeldFile() = default;
};

// The folder a case runs in: the fake disk or a real temporary folder.
class SettingsFolder {
  public:
    virtual ~SettingsFolder() = default;

    // Handed to the store together with Path(), so it must reach the same folder that PutFile
    // writes to.
    virtual Files& files() = 0;
    // With its trailing separator.
    virtual std::string Path() const = 0;
    // Names here and below are bare file names such as config.ini, relative to the folder.
    virtual void PutFile(const std::string& name, const std::string& bytes) = 0;
    virtual void PutFolder(const std::string& name) = 0;
    // The file must exist already; Arrange writes it first.
    virtual void MakeReadOnly(const std::string& name) = 0;
    // The file stays locked as long as the returned object lives, so the caller has to keep it.
    virtual std::unique_ptr<HeldFile> HoldOpen(const std::string& name) = 0;
    // The file's bytes; nothing for a missing file or a folder.
    virtual std::optional<std::string> FileBytes(const std::string& name) = 0;
    // False while anyone still has the file open.
    virtual bool IsClosed(const std::string& name) = 0;
    // False where the system lets us write read-only files anyway (Wine run as root).
    virtual bool ReadOnlyIsEnforced() = 0;
};

// Each value stands for one call of the store, chosen in RunOperation.
enum class Operation { Load, SaveOptions, SaveHotkey };
// Folder means that a folder bears the file's name, which the store must not take for the file.
enum class Presence { Missing, File, Folder };
// Matters only for a file that is present; Arrange ignores it for a missing one or a folder.
enum class Access { Free, ReadOnly, HeldOpen };
// The one error a case expects. ExpectedError turns it into the exact message.
enum class Failure { None, CannotOpenBinary, CannotWriteIni };

// One file as it stands before the operation. The default is a missing file, so a case that leaves
// out binary or ini starts without it.
struct FileSetup {
    FileSetup() = default;
    explicit FileSetup(Presence presence, std::string bytes = {}, Access access = Access::Free)
        : presence(presence), bytes(std::move(bytes)), access(access) {}

    Presence presence = Presence::Missing;
    std::string bytes;
    Access access = Access::Free;
};

// One row of the table. The rows use designated initialisers, which must follow the order of
// declaration, so moving a field here breaks those that name it.
struct SettingsFileCase {
    const char* name;
    Operation operation;
    FileSetup binary;
    FileSetup ini;
    // The settings before the operation, their auto-open targets given by file and web.
    Settings settings;
    // These two replace the auto-open texts in settings before the operation runs.
    std::string file;
    std::string web;

    // None is checked as well: the operation must then return no error text.
    Failure failure = Failure::None;
    // What a load leaves, the targets again apart; a save leaves the settings alone.
    Settings loadedSettings;
    // Left empty, this and loadedWeb demand that a load ends with empty texts. Saves do not look
    // at them.
    std::string loadedFile;
    std::string loadedWeb;
    // The files afterwards; nothing when they must be as they were.
    std::optional<std::string> binaryAfter;
    std::optional<std::string> iniAfter;
};

// The file format written out again here, position by position, rather than taken from
// the store's own layout, so a wrong position in the store fails these cases.
inline std::string Patched(std::string file, std::size_t position, const std::string& bytes) {
    // Grows the file with zeros only when the new bytes reach past its end. Four bytes at 215 in a
    // 210-byte file make it 219 long, with zeros at 210 to 214.
    if (file.size() < position + bytes.size()) file.resize(position + bytes.size(), '\0');
    // Replaces as many bytes as it puts in, so whatever follows keeps its position.
    file.replace(position, bytes.size(), bytes);
    return file;
}

// Lowest byte first: 0x12345678 gives 78 56 34 12, and -2 gives FE FF FF FF.
inline std::string Int32Bytes(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(bits), static_cast<char>(bits >> 8), static_cast<char>(bits >> 16),
            static_cast<char>(bits >> 24)};
}

// Built by count, so a zero value still gives a string of one byte.
inline std::string ByteOf(std::uint8_t value) {
    return std::string(1, static_cast<char>(value));
}

// Three fields of four bytes at 200, 215 and 230. The last ends at 234, so a shorter file grows to
// 234 bytes; the bytes between the fields stay as they were.
inline std::string WithHotkey(std::string file, const Settings& s) {
    file = Patched(std::move(file), 200, Int32Bytes(s.HotkeyModifier));
    file = Patched(std::move(file), 215, Int32Bytes(s.HotkeyKey));
    return Patched(std::move(file), 230, Int32Bytes(s.MouseCode));
}

// Five single bytes, the last at 350, so the result is at least 351 bytes long. The bytes between
// them are not touched, which lets a case catch a store that writes too much.
inline std::string WithOptions(std::string file, const Settings& s) {
    file = Patched(std::move(file), 300, ByteOf(s.MuteWhileHidden));
    file = Patched(std::move(file), 310, ByteOf(s.AutoStart));
    file = Patched(std::move(file), 315, ByteOf(s.HideFloating));
    file = Patched(std::move(file), 325, ByteOf(s.AutoOpen));
    return Patched(std::move(file), 350, ByteOf(s.AutoOpenKind));
}

inline std::string WithSettings(std::string file, const Settings& s) {
    return WithOptions(WithHotkey(std::move(file), s), s);
}

// The same bytes on every platform: the engine's output is fixed by the standard.
inline std::string RandomBytes(std::size_t count) {
    // The fixed seed gives the same bytes in each run, and a shorter string is the start of a
    // longer one. The raw output is masked because the results of the standard distributions may
    // differ between libraries.
    std::mt19937 engine(20080608);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(engine() & 0xFF);
    return bytes;
}

// Gathers the numeric settings as ints, so one comparison covers them and a failure prints
// numbers. The two texts are compared apart. A numeric setting added to Settings goes unchecked
// until it is added here.
inline auto Fields(const Settings& s) {
    return std::tuple<int, int, int, int, int, int, int, int>(
        s.HotkeyModifier, s.HotkeyKey, s.MouseCode, s.MuteWhileHidden, s.AutoStart, s.HideFloating,
        s.AutoOpen, s.AutoOpenKind);
}

inline FileSetup BinaryFile(std::string bytes, Access access = Access::Free) {
    return FileSetup(Presence::File, std::move(bytes), access);
}
inline FileSetup IniFile(std::string text, Access access = Access::Free) {
    return FileSetup(Presence::File, std::move(text), access);
}
// Serves as input for loads and, after a save, as the text the file must match byte for byte. That
// fixes the order of the keys and the CR LF line ends.
inline std::string IniText(const std::string& file, const std::string& web) {
    return "[Dovavov]\r\nfile=" + file + "\r\nweb=" + web + "\r\n";
}

inline std::vector<SettingsFileCase> SettingsFileCases() {
    // What a load must leave when there is no binary file to read.
    const Settings defaults;
    // The key's four bytes differ, so a wrong byte order shows: it is stored as 44 43 42 41. The
    // 0xFF and 5 among the flags check that a load keeps a byte as it is instead of turning it
    // into 0 or 1.
    const Settings inFile{.HotkeyModifier = hooklib::kModifierCtrlAlt,
                          .HotkeyKey = 0x41424344,
                          .MouseCode = -2,
                          .MuteWhileHidden = 1,
                          .AutoStart = 0xFF,
                          .HideFloating = 5,
                          .AutoOpen = 0,
                          .AutoOpenKind = 1};
    // The five flags all differ from those of inFile, so a save that misses one leaves the old
    // byte in the file and the comparison fails.
    const Settings edited{.HotkeyModifier = 7,
                          .HotkeyKey = -1,
                          .MouseCode = 0x10203040,
                          .MuteWhileHidden = 5,
                          .AutoStart = 0,
                          .HideFloating = 1,
                          .AutoOpen = 1,
                          .AutoOpenKind = 2};
    // At 400 bytes it runs on past the last field at 350, so a save that cuts the file off there,
    // or writes beyond it, is noticed too.
    const std::string random = WithSettings(RandomBytes(400), inFile);
    // Long enough for the modifier at 200 to 203, but it ends before the key at 215.
    const std::string short210 = RandomBytes(210);
    const Settings from210{.HotkeyModifier = 0x12345678};
    const Settings kindOne{.AutoOpenKind = 1};
    // 351 bytes is the shortest file that holds every field.
    const std::string kindOneFile = WithSettings(std::string(351, '\0'), kindOne);
    // For a file of 202 bytes, which ends halfway through the modifier. Its two bytes 11 22
    // replace the low half of 0x7F6E5D4C and the high half stays, which gives 0x7F6E2211.
    const Settings highBytesSet{.HotkeyModifier = 0x7F6E5D4C};
    const Settings lowBytesReplaced{.HotkeyModifier = 0x7F6E2211};
    const Settings unusualHotkey{.HotkeyModifier = 7, .HotkeyKey = -1};
    // The ini text before a save: replaced when the save succeeds, and kept to the byte when the
    // save fails or does not concern the ini.
    const std::string oldIni = IniText("old.txt", "http://old");
    const std::string gbkText = "\xD6\xD0\xCE\xC4.txt";  // 中文.txt in code page 936

    // A field left out of a row takes its default: a missing file, no failure, files unchanged.
    // The failing rows also fix the order of SaveOptions. When the binary file cannot be opened
    // the ini must stay as it was, but when the ini cannot be written the binary file has already
    // changed. The hotkey rows give no iniAfter, since that save must leave the ini alone. Names
    // become GoogleTest test names, so each must be unique and made of letters and digits.
    return {
        // Loading.
        {.name = "LoadReadsEveryFieldOfARandomFileAndNothingElse",
         .operation = Operation::Load,
         .binary = BinaryFile(random),
         .loadedSettings = inFile},
        {.name = "LoadOfA210ByteFileFillsOnlyTheModifier",
         .operation = Operation::Load,
         .binary = BinaryFile(Patched(short210, 200, Int32Bytes(0x12345678))),
         .loadedSettings = from210},
        {.name = "LoadOfAFieldCutByTheEndKeepsItsHighBytes",
         .operation = Operation::Load,
         .binary = BinaryFile(Patched(RandomBytes(200), 200, "\x11\x22")),
         .settings = highBytesSet,
         .loadedSettings = lowBytesReplaced},
        {.name = "LoadKeepsAnUnusualHotkeyAsItIs",
         .operation = Operation::Load,
         .binary = BinaryFile(WithSettings(std::string(351, '\0'), unusualHotkey)),
         .loadedSettings = unusualHotkey},
        {.name = "LoadOfAHeldOpenFileFailsAndChangesNothing",
         .operation = Operation::Load,
         .binary = BinaryFile(random, Access::HeldOpen),
         .ini = IniFile(IniText("a.txt", "http://a")),
         .settings = edited,
         .file = "before1",
         .web = "before2",
         .failure = Failure::CannotOpenBinary,
         .loadedSettings = edited,
         .loadedFile = "before1",
         .loadedWeb = "before2"},
        {.name = "LoadOfAReadOnlyFileFailsAndChangesNothing",
         .operation = Operation::Load,
         .binary = BinaryFile(random, Access::ReadOnly),
         .ini = IniFile(IniText("a.txt", "http://a")),
         .settings = edited,
         .file = "before1",
         .web = "before2",
         .failure = Failure::CannotOpenBinary,
         .loadedSettings = edited,
         .loadedFile = "before1",
         .loadedWeb = "before2"},
        {.name = "LoadTakesAFolderNamedLikeTheFileForNoFile",
         .operation = Operation::Load,
         .binary = FileSetup(Presence::Folder),
         .ini = IniFile(IniText("a.txt", "b")),
         .loadedSettings = defaults,
         .loadedFile = "a.txt",
         .loadedWeb = "b"},
        {.name = "LoadWithoutIniGivesEmptyTextsAndKeepsTheKind",
         .operation = Operation::Load,
         .binary = BinaryFile(kindOneFile),
         .loadedSettings = kindOne},
        {.name = "LoadOfIniWithoutTheSectionGivesEmptyTexts",
         .operation = Operation::Load,
         .binary = BinaryFile(kindOneFile),
         .ini = IniFile("[Other]\r\nfile=elsewhere.txt\r\nweb=http://elsewhere\r\n"),
         .loadedSettings = kindOne},
        {.name = "LoadOfEmptyKeysGivesEmptyTexts",
         .operation = Operation::Load,
         .binary = BinaryFile(kindOneFile),
         .ini = IniFile(IniText("", "")),
         .loadedSettings = kindOne},
        {.name = "LoadCutsALongValueTo2047Bytes",
         .operation = Operation::Load,
         .ini = IniFile(IniText(std::string(3000, 'f'), "")),
         .loadedSettings = defaults,
         .loadedFile = std::string(2047, 'f')},
        {.name = "LoadMatchesKeysInAnyCaseAndTrimsValues",
         .operation = Operation::Load,
         .ini = IniFile("[dovavov]\r\nFILE =  C:\\a b.txt  \r\nWeb=\"q\"\r\n"),
         .loadedSettings = defaults,
         .loadedFile = "C:\\a b.txt",
         .loadedWeb = "q"},
        // The options page makes the kind follow the web text once it shows it.
        {.name = "LoadLeavesTheKindOfTheFileBesideAWebText",
         .operation = Operation::Load,
         .binary = BinaryFile(kindOneFile),
         .ini = IniFile(IniText("", "http://")),
         .loadedSettings = kindOne,
         .loadedWeb = "http://"},
        {.name = "LoadKeepsAnsiTextAsItsBytes",
         .operation = Operation::Load,
         .ini = IniFile(IniText(gbkText, "")),
         .loadedSettings = defaults,
         .loadedFile = gbkText},

        // Saving the options page.
        {.name = "SaveOptionsWritesOnlyTheFlagBytesAndCreatesTheIni",
         .operation = Operation::SaveOptions,
         .binary = BinaryFile(random),
         .settings = edited,
         .file = "C:\\f.txt",
         .web = "http://x",
         .binaryAfter = WithOptions(random, edited),
         .iniAfter = IniText("C:\\f.txt", "http://x")},
        {.name = "SaveOptionsLengthensA210ByteFile",
         .operation = Operation::SaveOptions,
         .binary = BinaryFile(short210),
         .ini = IniFile(oldIni),
         .settings = edited,
         // The hotkey fields it lengthens over get the values in force, never zeros.
         .binaryAfter = WithOptions(WithHotkey(short210, edited), edited),
         .iniAfter = IniText("", "")},
        {.name = "SaveOptionsWithoutTheFileWritesOnlyTheIni",
         .operation = Operation::SaveOptions,
         .ini = IniFile(oldIni),
         .settings = edited,
         .file = "new.txt",
         .web = "http://new",
         .iniAfter = IniText("new.txt", "http://new")},
        {.name = "SaveOptionsBesideAFolderNamedLikeTheFileWritesOnlyTheIni",
         .operation = Operation::SaveOptions,
         .binary = FileSetup(Presence::Folder),
         .settings = edited,
         .file = "new.txt",
         .iniAfter = IniText("new.txt", "")},
        {.name = "SaveOptionsToAHeldOpenFileFailsBeforeTheIni",
         .operation = Operation::SaveOptions,
         .binary = BinaryFile(random, Access::HeldOpen),
         .ini = IniFile(oldIni),
         .settings = edited,
         .file = "new.txt",
         .failure = Failure::CannotOpenBinary},
        {.name = "SaveOptionsToAReadOnlyFileFailsBeforeTheIni",
         .operation = Operation::SaveOptions,
         .binary = BinaryFile(random, Access::ReadOnly),
         .settings = edited,
         .file = "new.txt",
         .failure = Failure::CannotOpenBinary},
        {.name = "SaveOptionsToAReadOnlyIniFailsAfterTheFile",
         .operation = Operation::SaveOptions,
         .binary = BinaryFile(random),
         .ini = IniFile(oldIni, Access::ReadOnly),
         .settings = edited,
         .file = "new.txt",
         .failure = Failure::CannotWriteIni,
         .binaryAfter = WithOptions(random, edited)},
        {.name = "SaveOptionsToAHeldOpenIniFailsAfterTheFile",
         .operation = Operation::SaveOptions,
         .binary = BinaryFile(random),
         .ini = IniFile(oldIni, Access::HeldOpen),
         .settings = edited,
         .file = "new.txt",
         .failure = Failure::CannotWriteIni,
         .binaryAfter = WithOptions(random, edited)},
        {.name = "SaveOptionsKeepsAnsiTextAsItsBytes",
         .operation = Operation::SaveOptions,
         .file = gbkText,
         .iniAfter = IniText(gbkText, "")},

        // Saving the hotkey page.
        {.name = "SaveHotkeyWritesOnlyTheHotkeyBytes",
         .operation = Operation::SaveHotkey,
         .binary = BinaryFile(random),
         .settings = edited,
         .binaryAfter = WithHotkey(random, edited)},
        {.name = "SaveHotkeyLengthensA210ByteFileTo234",
         .operation = Operation::SaveHotkey,
         .binary = BinaryFile(short210),
         .settings = edited,
         .binaryAfter = WithHotkey(short210, edited)},
        {.name = "SaveHotkeyWithoutTheFileDoesNothing",
         .operation = Operation::SaveHotkey,
         .ini = IniFile(oldIni),
         .settings = edited},
        {.name = "SaveHotkeyBesideAFolderNamedLikeTheFileDoesNothing",
         .operation = Operation::SaveHotkey,
         .binary = FileSetup(Presence::Folder),
         .settings = edited},
        {.name = "SaveHotkeyToAHeldOpenFileFails",
         .operation = Operation::SaveHotkey,
         .binary = BinaryFile(random, Access::HeldOpen),
         .settings = edited,
         .failure = Failure::CannotOpenBinary},
        {.name = "SaveHotkeyToAReadOnlyFileFails",
         .operation = Operation::SaveHotkey,
         .binary = BinaryFile(random, Access::ReadOnly),
         .settings = edited,
         .failure = Failure::CannotOpenBinary},
    };
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SettingsFileCase. Without it a failure would print the raw bytes of the row.
inline void PrintTo(const SettingsFileCase& c, std::ostream* out) {
    *out << c.name;
}

// A name generator for a parameterised suite, so that tests carry the row's name in place of its
// index.
inline std::string CaseName(const testing::TestParamInfo<SettingsFileCase>& info) {
    return info.param.name;
}

// Sets up one file and returns the lock when the case wants it held open, otherwise null. The
// caller must keep the lock until the operation is over.
inline std::unique_ptr<HeldFile> Arrange(SettingsFolder& folder, const std::string& name,
                                         const FileSetup& setup) {
    if (setup.presence == Presence::Folder) folder.PutFolder(name);
    if (setup.presence != Presence::File) return nullptr;
    // The bytes go in first, because a read-only or locked file could no longer be filled.
    folder.PutFile(name, setup.bytes);
    if (setup.access == Access::ReadOnly) folder.MakeReadOnly(name);
    return setup.access == Access::HeldOpen ? folder.HoldOpen(name) : nullptr;
}

// The bytes a file must hold in the end: those the case names, or else those it began with.
// Nothing stands for a missing file or a folder, as in FileBytes, so a file that the store creates
// unasked fails the case.
inline std::optional<std::string> Expected(const FileSetup& before,
                                           const std::optional<std::string>& after) {
    if (after) return after;
    if (before.presence == Presence::File) return before.bytes;
    return std::nullopt;
}

inline std::string ExpectedError(Failure failure, const std::string& folder) {
    switch (failure) {
        case Failure::None:
            return "";
        case Failure::CannotOpenBinary:
            // The folder comes with its trailing separator, so the name can follow directly.
            return "Cannot open file " + folder + kBinaryFile;
        case Failure::CannotWriteIni:
            return "Unable to write to " + folder + kIniFile;
    }
    // Reached only by a value outside the enum; it gives the function a result on that path too.
    return "";
}

// Runs one operation of the store; the error text it raised, or empty.
inline std::string RunOperation(SettingsStore& store, Operation operation, Settings& settings) {
    SettingsFileOutcome outcome;
    switch (operation) {
        case Operation::Load:
            // A load writes its result into settings, which the caller compares afterwards.
            outcome = store.LoadSettings(settings);
            break;
        case Operation::SaveOptions:
            outcome = store.SaveOptionSettings(settings);
            break;
        case Operation::SaveHotkey:
            outcome = store.SaveHotkeySettings(settings);
            break;
    }
    // An empty outcome means success and becomes an empty text, which is what ExpectedError gives
    // for None.
    return outcome ? outcome->message : std::string();
}

inline void RunSettingsFileCase(const SettingsFileCase& c, SettingsFolder& folder) {
    const bool needsReadOnly =
        c.binary.access == Access::ReadOnly || c.ini.access == Access::ReadOnly;
    // Asked only when the case needs it, and before any file is made. GTEST_SKIP returns from this
    // function alone, so a caller's statements after the call would still run.
    if (needsReadOnly && !folder.ReadOnlyIsEnforced()) {
        GTEST_SKIP() << "read-only files can be written here (Wine run as root)";
    }
    // Kept in variables so that the locks last through the operation; a discarded result would
    // free the file at once.
    auto heldBinary = Arrange(folder, kBinaryFile, c.binary);
    auto heldIni = Arrange(folder, kIniFile, c.ini);

    // A copy, since the row is const and a load changes the settings it is given.
    Settings settings = c.settings;
    settings.AutoOpenFile = c.file;
    settings.AutoOpenWebAddress = c.web;

    SettingsStore store(folder.files(), folder.Path());
    const std::string error = RunOperation(store, c.operation, settings);
    // Released before the checks: otherwise FileBytes might not be able to read the file, and
    // IsClosed would see our own lock instead of one the store left behind.
    heldBinary.reset();
    heldIni.reset();

    EXPECT_EQ(error, ExpectedError(c.failure, folder.Path()));
    // Only a load has settings to compare. In a failing load the expected values are those it
    // started with, which shows that nothing was half loaded.
    if (c.operation == Operation::Load) {
        EXPECT_EQ(Fields(settings), Fields(c.loadedSettings));
        EXPECT_EQ(settings.AutoOpenFile, c.loadedFile);
        EXPECT_EQ(settings.AutoOpenWebAddress, c.loadedWeb);
    }
    // Both files are compared after every operation, so a load that writes, or a failed save that
    // leaves part of its work in the wrong file, is caught.
    EXPECT_EQ(folder.FileBytes(kBinaryFile), Expected(c.binary, c.binaryAfter));
    EXPECT_EQ(folder.FileBytes(kIniFile), Expected(c.ini, c.iniAfter));
    // Runs after failures as well as successes, so a handle the store keeps on an error path shows
    // here.
    if (c.binary.presence == Presence::File) {
        EXPECT_TRUE(folder.IsClosed(kBinaryFile));
    }
}

}  // namespace hushpane::settings_cases
