// What the program finds in Uenroll.dat at start-up decides which press hides and shows, and
// whether windows without a title go too. The file is the one beside the program, whatever
// folder it was started in.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "ConfiguredDesktopTest.h"
#include "harness/Files.h"
#include "harness/Input.h"
#include "harness/SettingsFiles.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// How long a press that must do nothing is given to do something anyway.
constexpr milliseconds kNoReactionPeriod = 1000ms;

const Press kMiddleButtonPress{"MiddleButton", {}, kMiddleButton};
const Press kCtrlAltZ{"Ctrl+Alt+Z", {VK_CONTROL, VK_MENU}, 'Z'};
const Press kCtrlZ{"Ctrl+Z", {VK_CONTROL}, 'Z'};
const Press kCtrlA{"Ctrl+A", {VK_CONTROL}, 'A'};
const Press kPlainA{"A", {}, 'A'};

// Any code but the middle button's: no mouse button makes it.
constexpr std::int32_t kNoMouseButton = 7;

const StoredSettings kCtrlAltZHotkey{.hotkeyModifier = settings_file::kModifierCtrlAlt,
                                     .hotkeyKey = 'Z'};

struct HotkeyCase {
    const char* name;
    StoredSettings settings;
    // Presses that must leave the desktop alone, tried first.
    std::vector<Press> ignored;
    Press toggle;
};

void PrintTo(const HotkeyCase& hotkey, std::ostream* out) {
    *out << hotkey.name;
}

class StoredHotkeyTest : public ConfiguredDesktopTest,
                         public testing::WithParamInterface<HotkeyCase> {};

TEST_P(StoredHotkeyTest, OnlyTheStoredPressesHideAndShow) {
    Start({.binary = SettingsFileBytes(GetParam().settings)});
    if (HasFatalFailure()) return;
    for (const Press& press : GetParam().ignored) {
        EXPECT_TRUE(LeavesAsBefore(press, kNoReactionPeriod))
            << press.name << " changed the desktop:\n"
            << win32::Narrow(before().Differences());
    }
    ExpectHidesAndShows(GetParam().toggle, before().AfterHiding());
    ExpectTaskbarShownAndNoBoxThroughout();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, StoredHotkeyTest,
    testing::Values(
        HotkeyCase{"CtrlAltZ", kCtrlAltZHotkey, {kEscape, kCtrlZ}, kCtrlAltZ},
        HotkeyCase{"CtrlA",
                   {.hotkeyModifier = settings_file::kModifierCtrl, .hotkeyKey = 'A'},
                   {kEscape, kPlainA},
                   kCtrlA},
        // A key of one's own leaves the middle button as it was.
        HotkeyCase{"MiddleButtonBesideCtrlAltZ", kCtrlAltZHotkey, {}, kMiddleButtonPress},
        HotkeyCase{"OtherMouseCode", {.mouseCode = kNoMouseButton}, {kMiddleButtonPress}, kEscape}),
    [](const testing::TestParamInfo<HotkeyCase>& info) { return info.param.name; });

using FloatingWindowsTest = ConfiguredDesktopTest;

TEST_F(FloatingWindowsTest, UntitledWindowsGoTooButNotTheShellsTaskbar) {
    Start({.binary = SettingsFileBytes({.hideFloating = settings_file::kOn})});
    if (HasFatalFailure()) return;
    ExpectHidesAndShows(kEscape, before().AfterHidingUntitledToo());
    ExpectTaskbarShownAndNoBoxThroughout();
}

TEST_F(FloatingWindowsTest, TheTaskbarOfAShellRestartedAfterStartUpStaysToo) {
    Start({.binary = SettingsFileBytes({.hideFloating = settings_file::kOn})});
    if (HasFatalFailure()) return;
    RestartShell();
    if (HasFatalFailure()) return;
    ExpectHidesAndShows(kEscape, before().AfterHidingUntitledToo());
    ExpectTaskbarShownAndNoBoxThroughout();
}

using SettingsFolderTest = ConfiguredDesktopTest;

constexpr wchar_t kScriptFile[] = L"open.cmd";
constexpr wchar_t kScriptRunsFile[] = L"runs.txt";

// Both files into the folder, with settings that open a script of the folder's own after a
// hide, which records its runs there too.
bool PutSettingsOpeningOwnScript(const std::filesystem::path& folder, StoredSettings settings) {
    settings.autoOpen = settings_file::kOn;
    settings.autoOpenKind = kOpenFile;
    const std::filesystem::path script = folder / kScriptFile;
    return WriteRecordingScript(script, folder / kScriptRunsFile) &&
           PutSettingsFiles(folder, {.binary = SettingsFileBytes(settings),
                                     .ini = IniText(win32::NarrowToAnsi(script.wstring()), "")});
}

TEST_F(SettingsFolderTest, BothFilesAreReadFromTheProgramsFolderNotTheCurrentOne) {
    const TempFolder current;
    ASSERT_TRUE(current.created());
    ASSERT_TRUE(PutSettingsOpeningOwnScript(InstallFolder(), kCtrlAltZHotkey));
    ASSERT_TRUE(PutSettingsOpeningOwnScript(current.path(), {}));
    const AppendedLines ownRuns(InstallFolder() / kScriptRunsFile);
    const AppendedLines currentRuns(current.path() / kScriptRunsFile);

    Start({}, current.path());
    if (HasFatalFailure()) return;
    EXPECT_TRUE(LeavesAsBefore(kEscape, kNoReactionPeriod))
        << "the current folder's hotkey hid:\n"
        << win32::Narrow(before().Differences());
    ExpectHidesAndShows(kCtrlAltZ, before().AfterHiding());
    // The hide opened one script, from whichever config.ini was read.
    EXPECT_TRUE(WaitUntil([&] { return ownRuns.Read().size() + currentRuns.Read().size() == 1; }));
    EXPECT_EQ(ownRuns.Read(), std::vector<std::string>{kScriptRanLine});
    EXPECT_EQ(currentRuns.Read(), std::vector<std::string>{});
    ExpectTaskbarShownAndNoBoxThroughout();
}

}  // namespace
}  // namespace hushpane::e2e
