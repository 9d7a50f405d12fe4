// Quitting with the options page selected, as it is after start-up, saves that page: the option
// bytes of Uenroll.dat and both lines of config.ini are written back as they were loaded, and
// every other byte of Uenroll.dat is left as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <system_error>

#include "harness/Files.h"
#include "harness/HushpaneProgram.h"
#include "harness/ProgramFacts.h"
#include "harness/SettingsFiles.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

// Longer than the shipped file, so bytes past the last field must survive too.
constexpr std::size_t kFileSize = 400;
// Any fixed seed: the same bytes on every run.
constexpr unsigned kFillerSeed = 20080608;
// Any code but the middle button's.
constexpr std::int32_t kNoMouseButton = 7;
// Long before any test run, so a save at any time moves the file's time on.
constexpr std::chrono::hours kAgeBeforeStart{24 * 365 * 10};

std::string RandomBytes(std::size_t count) {
    std::mt19937 engine(kFillerSeed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(engine() & 0xFF);
    return bytes;
}

struct SavedCase {
    const char* name;
    // Each option has a value the options page shows and saves back unchanged. Starting at
    // logon stays off: turned on, it would put a shortcut into the Startup folder.
    StoredSettings settings;
    std::string iniBefore;
    std::string iniAfter;
};

void PrintTo(const SavedCase& saved, std::ostream* out) {
    *out << saved.name;
}

class SavedAtExitTest : public testing::TestWithParam<SavedCase> {
  protected:
    std::filesystem::path File(const wchar_t* name) const { return install_.folder() / name; }

    HushpaneInstall install_{HookLibrary::Real};
};

TEST_P(SavedAtExitTest, OptionsAreWrittenBackAsLoadedAndNothingElseChanges) {
    ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
    const std::string binary = SettingsFileBytes(GetParam().settings, RandomBytes(kFileSize));
    ASSERT_TRUE(
        PutSettingsFiles(install_.folder(), {.binary = binary, .ini = GetParam().iniBefore}));
    const std::filesystem::path binaryFile = File(settings_file::kBinaryName);
    // Writing the same bytes back leaves them the same; only the file's time shows the save.
    const auto aged = std::filesystem::last_write_time(binaryFile) - kAgeBeforeStart;
    std::filesystem::last_write_time(binaryFile, aged);

    {
        HushpaneProcess hushpane(install_);
        ASSERT_TRUE(hushpane.process().started())
            << "CreateProcess error " << hushpane.process().startError();
        ASSERT_TRUE(hushpane.WaitUntilInNotificationArea());
        ASSERT_TRUE(hushpane.RequestClose());
        ASSERT_EQ(hushpane.process().WaitForExit(), kNormalExitCode);
    }

    const std::optional<std::string> binaryAfter = ReadFileBytes(binaryFile);
    EXPECT_EQ(binaryAfter, binary) << DescribeDifferences(binaryAfter, binary);
    std::error_code error;
    EXPECT_NE(std::filesystem::last_write_time(binaryFile, error), aged)
        << "Uenroll.dat was not written";
    const std::optional<std::string> iniAfter = ReadFileBytes(File(settings_file::kIniName));
    EXPECT_EQ(iniAfter, GetParam().iniAfter) << DescribeDifferences(iniAfter, GetParam().iniAfter);
}

const std::string kScriptPath = win32::NarrowToAnsi(L"C:\\文档\\隐藏后 打开.cmd");

INSTANTIATE_TEST_SUITE_P(Options, SavedAtExitTest,
                         testing::Values(
                             // config.ini lacks the web line: the save adds it, empty, as loaded.
                             SavedCase{"OpenFile",
                                       {.hotkeyModifier = settings_file::kModifierCtrlAlt,
                                        .hotkeyKey = 'Z',
                                        .mute = settings_file::kOn,
                                        .hideFloating = settings_file::kOn,
                                        .autoOpen = settings_file::kOn,
                                        .autoOpenKind = kOpenFile},
                                       IniSectionLine() + IniLine(kIniFileKey, kScriptPath),
                                       IniText(kScriptPath, "")},
                             SavedCase{"OpenWebPage",
                                       {.mouseCode = kNoMouseButton,
                                        .autoOpen = settings_file::kOn,
                                        .autoOpenKind = settings_file::kOpenWebPage},
                                       IniText("", "www.example.com"),
                                       IniText("", "www.example.com")}),
                         [](const testing::TestParamInfo<SavedCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace hushpane::e2e
