// A program that has stopped responding must not stop the presses: the other windows and the
// notification area still hide and show, and the program still quits at once. The window of
// the hung thread follows once that thread runs again.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/ProgramFacts.h"
#include "harness/Programs.h"
#include "harness/Screenshot.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

class HungProgramTest : public testing::Test {
  protected:
    // The shell comes first, as on a real desktop, so the program finds it at start-up.
    void SetUp() override {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        ASSERT_TRUE(shell_.WaitUntilReady()) << shell_.WhyNotReady();
        ASSERT_EQ(shell_.HiddenButtons(), kHiddenAfterShowing);
        hushpane_.emplace(install_);
        ASSERT_TRUE(hushpane_->process().started())
            << "CreateProcess error " << hushpane_->process().startError();
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";
        hung_.emplace();
        ASSERT_TRUE(hung_->process().started())
            << "e2e_hung_windows.exe: CreateProcess error " << hung_->process().startError();
        ASSERT_TRUE(hung_->WaitUntilOpen()) << "the hung program's windows did not open";
        ASSERT_TRUE(WaitUntil([&] { return hung_->IsHung(); }))
            << "the hung program's second window still answers";
        restorer_.emplace();
    }

    // Waits until the live window and the notification area are as a press leaves them.
    bool WaitForScreen(bool shown) const {
        return WaitUntil([&] {
            return IsWindowVisible(hung_->live()) == shown &&
                   shell_.HiddenButtons() == (shown ? kHiddenAfterShowing : kHiddenAfterHiding) &&
                   shell_.ChevronVisible() == shown;
        });
    }

    std::string DescribeScreen() const {
        return "live window visible " + std::to_string(IsWindowVisible(hung_->live())) +
               ", buttons hidden " + testing::PrintToString(shell_.HiddenButtons()) +
               ", chevron visible " + std::to_string(shell_.ChevronVisible());
    }

    // Declared first so that it goes last, once the programs have gone.
    std::optional<VisibilityRestorer> restorer_;
    TrayShell shell_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<HushpaneProcess> hushpane_;
    std::optional<HungWindowProgram> hung_;
};

TEST_F(HungProgramTest, PressesAndQuittingGoOnWhileAWindowIsHungAndItFollowsOnceItRecovers) {
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitForScreen(false)) << "the hiding press: " << DescribeScreen();
    EXPECT_TRUE(SaveScreenshot(L"HungProgram_1_hidden"));

    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitForScreen(true)) << "the showing press: " << DescribeScreen();

    ASSERT_TRUE(hushpane_->RequestClose());
    EXPECT_EQ(hushpane_->process().WaitForExit(), kNormalExitCode)
        << "the program did not quit while another was hung";
    ASSERT_TRUE(hung_->IsHung()) << "the hung program recovered by itself: the test proves nothing";

    ASSERT_TRUE(hung_->Recover());
    EXPECT_TRUE(WaitUntil([&] { return !hung_->IsHung(); })) << "the hung program did not recover";
    // Both requests waited in its queue ahead of the message that proved it recovered, the
    // showing one last.
    EXPECT_TRUE(IsWindowVisible(hung_->hung())) << "the recovered window stayed hidden";
    EXPECT_TRUE(IsWindowVisible(hung_->live()));
    EXPECT_TRUE(SaveScreenshot(L"HungProgram_2_recovered"));
}

}  // namespace
}  // namespace hushpane::e2e
