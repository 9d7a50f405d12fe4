// The notification area empties with the screen: a press hides every button of the shell's
// notification area except the volume and network ones, and the chevron beside them; the next
// press brings back exactly those. The shell here is tray_shell.exe, a real comctl32 toolbar in
// the classic window structure, in a process of its own as explorer's would be.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TestWindowsOnDesktop.h"
#include "harness/Files.h"
#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/MessageBoxProbe.h"
#include "harness/Programs.h"
#include "harness/Screenshot.h"
#include "harness/SettingsFiles.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a box to have come up, had the press opened one.
constexpr milliseconds kNoBoxPeriod = 1000ms;

// Waits until exactly these buttons are hidden, the chevron is as given and the taskbar has
// been asked to lay itself out at least that often.
bool WaitFor(const TrayShell& shell, const std::vector<int>& hidden, bool chevronVisible,
             LRESULT relayouts) {
    return WaitUntil([&] {
        return shell.HiddenButtons() == hidden && shell.ChevronVisible() == chevronVisible &&
               shell.Relayouts() >= relayouts;
    });
}

class TrayHidingTest : public testing::Test {
  protected:
    // The shell comes first, as on a real desktop, so the program finds it at start-up.
    void SetUp() override {
        ASSERT_EQ(install_.problem(), L"");
        StartShell();
        if (HasFatalFailure()) return;
        hushpane_ = std::make_unique<HushpaneProcess>(install_);
        ASSERT_TRUE(hushpane_->process().started())
            << "CreateProcess error " << hushpane_->process().startError();
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";
    }

    void StartShell(const TrayShell::Shape& shape = {}) {
        shell_ = std::make_unique<TrayShell>(shape);
        ASSERT_TRUE(shell_->WaitUntilReady()) << shell_->WhyNotReady();
        ASSERT_EQ(shell_->HiddenButtons(), kHiddenAfterShowing);
        ASSERT_EQ(shell_->ChevronVisible(), !shape.chevronHidden);
    }

    void ExpectHideAndShowPresses(const std::wstring& screenshotName) {
        ASSERT_TRUE(TapKey(VK_ESCAPE));
        EXPECT_TRUE(WaitFor(*shell_, kHiddenAfterHiding, false, 1))
            << "after hiding: buttons hidden " << testing::PrintToString(shell_->HiddenButtons())
            << ", chevron visible " << shell_->ChevronVisible() << ", layouts "
            << shell_->Relayouts();
        EXPECT_TRUE(SaveScreenshot(screenshotName + L"_1_hidden"));

        ASSERT_TRUE(TapKey(VK_ESCAPE));
        EXPECT_TRUE(WaitFor(*shell_, kHiddenAfterShowing, true, 2))
            << "after showing: buttons hidden " << testing::PrintToString(shell_->HiddenButtons())
            << ", chevron visible " << shell_->ChevronVisible() << ", layouts "
            << shell_->Relayouts();
        EXPECT_TRUE(SaveScreenshot(screenshotName + L"_2_shown"));
    }

    std::unique_ptr<TrayShell> shell_;
    HushpaneInstall install_{HookLibrary::Real};
    std::unique_ptr<HushpaneProcess> hushpane_;
};

TEST_F(TrayHidingTest, EscapeHidesAllButVolumeAndNetworkAndTheNextBringsBackExactlyThose) {
    ExpectHideAndShowPresses(L"Tray");
}

TEST_F(TrayHidingTest, WorksOnTheNotificationAreaOfAShellThatRestartedAfterStartUp) {
    shell_->process().Terminate();
    StartShell();
    if (HasFatalFailure()) return;
    ExpectHideAndShowPresses(L"Tray_restarted_shell");
}

TEST_F(TrayHidingTest, AChevronTheShellKeepsHiddenStaysHiddenAfterARoundTrip) {
    shell_->process().Terminate();
    StartShell({.chevronHidden = true});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitFor(*shell_, kHiddenAfterHiding, false, 1))
        << "after hiding: buttons hidden " << testing::PrintToString(shell_->HiddenButtons());
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitFor(*shell_, kHiddenAfterShowing, false, 2))
        << "after showing: buttons hidden " << testing::PrintToString(shell_->HiddenButtons())
        << ", chevron visible " << shell_->ChevronVisible();
    EXPECT_TRUE(HoldsFor([&] { return !shell_->ChevronVisible(); }, kNoBoxPeriod))
        << "the show brought up a chevron the shell kept hidden";
}

// Wine's own taskbar has no notification area inside it, so no process owns one. The presses
// do all else they do there, and no box says that the notification area was left as it was.
class WithoutNotificationAreaTest : public testing::Test {
  protected:
    // Puts the files beside the program, starts it, then opens the test windows.
    void Start(const SettingsFiles& files) {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        ASSERT_TRUE(PutSettingsFiles(install_.folder(), files)) << "could not write the settings";
        hushpane_.emplace(install_);
        ASSERT_TRUE(hushpane_->process().started())
            << "CreateProcess error " << hushpane_->process().startError();
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";
        OpenTestWindowsOnBareDesktop(windows_, before_);
        if (HasFatalFailure()) return;
        restorer_.emplace();
    }

    const WindowSnapshot& before() const { return before_; }

    // The press leaves the test windows as expected, and no box comes up.
    void ExpectPressLeaves(const Press& press, const WindowSnapshot& expected) {
        {
            const HeldPress pressed(press);
            ASSERT_TRUE(pressed.sent());
            EXPECT_TRUE(WaitUntil([&] { return expected.Matches(); }))
                << press.name << " left the windows otherwise:\n"
                << win32::Narrow(expected.Differences());
        }
        const DWORD program = hushpane_->process().id();
        EXPECT_TRUE(HoldsFor([&] { return FindMessageBox(program) == nullptr; }, kNoBoxPeriod))
            << press.name
            << " opened a box: " << ReadMessageBox(FindMessageBox(program)).Describe();
    }

  private:
    // Declared first so that it goes last, once the program has quit. Made once the desktop is
    // set up: Wine shows its taskbar only once something is on it.
    std::optional<VisibilityRestorer> restorer_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<HushpaneProcess> hushpane_;
    std::optional<TestWindowSet> windows_;
    WindowSnapshot before_;
};

const Press kEscapePress{"Escape", {}, VK_ESCAPE};
const Press kMiddleButtonPress{"MiddleButton", {}, kMiddleButton};
const Press kCtrlAltHPress{"CtrlAltH", {VK_CONTROL, VK_MENU}, 'H'};

// Settings that bind the presses, and the presses that hide and then show.
struct PressCase {
    const char* name;
    StoredSettings settings;
    Press hide;
    Press show;
};

void PrintTo(const PressCase& press, std::ostream* out) {
    *out << press.name;
}

class PressWithoutNotificationAreaTest : public WithoutNotificationAreaTest,
                                         public testing::WithParamInterface<PressCase> {};

TEST_P(PressWithoutNotificationAreaTest, HidesAndShowsTheWindowsWithoutABox) {
    Start({.binary = SettingsFileBytes(GetParam().settings)});
    if (HasFatalFailure()) return;
    ExpectPressLeaves(GetParam().hide, before().AfterHiding());
    if (HasFatalFailure()) return;
    ExpectPressLeaves(GetParam().show, before());
}

INSTANTIATE_TEST_SUITE_P(
    Presses, PressWithoutNotificationAreaTest,
    testing::Values(
        // The hide counted although it left the notification area alone: whichever input comes
        // next shows.
        PressCase{"EscapeThenMiddleButton", {}, kEscapePress, kMiddleButtonPress},
        PressCase{"CtrlAltH",
                  {.hotkeyModifier = settings_file::kModifierCtrlAlt, .hotkeyKey = 'H'},
                  kCtrlAltHPress,
                  kCtrlAltHPress}),
    [](const testing::TestParamInfo<PressCase>& info) { return info.param.name; });

// A taskbar whose notification window has no pager inside, as on shells that draw their
// notification area themselves, beside another program's toolbar on the desktop: there is no
// classic notification area, and the other program's buttons are none of ours.
TEST_F(WithoutNotificationAreaTest, AnotherProgramsToolbarIsNotTakenForTheNotificationArea) {
    TrayShell shell({.pager = false});
    ASSERT_TRUE(shell.WaitUntilReady()) << shell.WhyNotReady();
    LoneToolbar otherProgram;
    ASSERT_TRUE(otherProgram.WaitUntilReady()) << "the other program's toolbar did not come up";
    Start({});
    if (HasFatalFailure()) return;
    ExpectPressLeaves(kEscapePress, before().AfterHiding());
    EXPECT_EQ(otherProgram.HiddenButtons(), std::vector<int>{})
        << "the hide took the other program's buttons";
    ExpectPressLeaves(kEscapePress, before());
    EXPECT_EQ(otherProgram.HiddenButtons(), std::vector<int>{});
}

TEST_F(WithoutNotificationAreaTest, TheHidingPressStillOpensTheChosenFile) {
    const TempFolder documents;
    ASSERT_TRUE(documents.created());
    const std::filesystem::path script = documents.path() / L"after hiding.cmd";
    const std::filesystem::path record = documents.path() / L"runs.txt";
    ASSERT_TRUE(WriteRecordingScript(script, record));
    const AppendedLines runs(record);
    const std::vector<std::string> ranOnce = {kScriptRanLine};

    Start({.binary = SettingsFileBytes({.autoOpen = settings_file::kOn, .autoOpenKind = kOpenFile}),
           .ini = IniText(win32::NarrowToAnsi(script.wstring()), "")});
    if (HasFatalFailure()) return;
    ExpectPressLeaves(kEscapePress, before().AfterHiding());
    EXPECT_TRUE(WaitUntil([&] { return runs.Read() == ranOnce; }))
        << "script runs: " << testing::PrintToString(runs.Read());
    if (HasFatalFailure()) return;
    ExpectPressLeaves(kEscapePress, before());
}

}  // namespace
}  // namespace hushpane::e2e
