// The notification area empties with the screen: a press hides every button of the shell's
// notification area except the volume and network ones, and the chevron beside them; the next
// press brings back exactly those. The shell here is tray_shell.exe, a real comctl32 toolbar in
// the classic window structure, in a process of its own as explorer's would be.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "RunningHushpaneTest.h"
#include "harness/HushpaneProgram.h"
#include "harness/MessageBoxProbe.h"
#include "harness/ProgramFacts.h"
#include "harness/Screenshot.h"
#include "harness/TrayShell.h"
#include "harness/UserInput.h"
#include "harness/Wait.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

constexpr wchar_t kNoShellProcessText[] = L"不能得到系统托盘的进程ID";
// Long enough for a box to have come up, had the press opened one.
constexpr milliseconds kNoBoxPeriod = 1000ms;

// What a press must leave hidden: everything but the volume ("音量") and local connection
// ("本地连接 2") buttons, and the button its own program hid before.
const std::vector<int> kHiddenAfterHiding = {103, 104, -5, 106};
const std::vector<int> kHiddenAfterShowing = {106};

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

    void StartShell() {
        shell_ = std::make_unique<TrayShell>();
        ASSERT_TRUE(shell_->process().started())
            << "CreateProcess error " << shell_->process().startError();
        ASSERT_TRUE(shell_->WaitUntilReady())
            << "tray_shell did not come up as the taskbar FindWindow names; its exit code: "
            << shell_->process().WaitForExit(milliseconds{0}).value_or(STILL_ACTIVE);
        ASSERT_EQ(shell_->HiddenButtons(), kHiddenAfterShowing);
        ASSERT_TRUE(shell_->ChevronVisible());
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

// Wine's own taskbar has no notification area inside it, so no process owns one.
using TrayHidingWithoutShellTest = RunningHushpaneTest;

TEST_F(TrayHidingWithoutShellTest, HidingPressSaysSoInABoxAndTheNextPressShowsWithoutOne) {
    const DWORD program = hushpane_.process().id();
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    const HWND box = WaitForMessageBox(program);
    ASSERT_NE(box, nullptr) << "the hiding press showed no message box";
    const MessageBoxContents contents = ReadMessageBox(box);
    SCOPED_TRACE(contents.Describe());
    EXPECT_EQ(contents.caption, kBoxCaption);
    EXPECT_EQ(contents.texts, std::vector<std::wstring>{kNoShellProcessText});
    EXPECT_EQ(contents.buttons, std::vector<int>{IDOK});
    EXPECT_FALSE(contents.hasIcon);
    ASSERT_TRUE(PressOk(box));
    ASSERT_TRUE(WaitUntil([&] { return FindMessageBox(program) == nullptr; }));

    // Had the press not counted, this one would hide again and bring the box back.
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(HoldsFor([&] { return FindMessageBox(program) == nullptr; }, kNoBoxPeriod))
        << "the showing press opened a box";
}

}  // namespace
}  // namespace hushpane::e2e
