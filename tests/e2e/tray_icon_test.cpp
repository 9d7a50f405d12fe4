// The program's icon gets into the notification area even when the shell does not take it at
// first, as at a logon where the shell is not up yet: it is asked for again until the shell
// takes it, never twice, and never onto a cleared screen.
#include <gtest/gtest.h>

#include <optional>

#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for two more of the program's once-a-second attempts.
constexpr milliseconds kTwoAttempts = 2500ms;

class TrayIconTest : public testing::Test {
  protected:
    // The shell first, answering icon adds as given, then the program.
    void StartOn(TrayShell::IconAnswer answer) {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        shell_.emplace(answer);
        ASSERT_TRUE(shell_->WaitUntilReady()) << shell_->WhyNotReady();
        hushpane_.emplace(install_);
        ASSERT_TRUE(hushpane_->process().started())
            << "CreateProcess error " << hushpane_->process().startError();
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";
    }

    LRESULT OwnIcons() const { return shell_->IconsOf(hushpane_->MainWindow()); }

    // The program's icon is held once and it asks for no other.
    void ExpectOneIconAndNoMoreAdds() {
        ASSERT_TRUE(WaitUntil([&] { return OwnIcons() == 1; }))
            << "the shell holds " << OwnIcons() << " icons of the program";
        const LRESULT adds = shell_->IconAdds();
        EXPECT_TRUE(
            HoldsFor([&] { return OwnIcons() == 1 && shell_->IconAdds() == adds; }, kTwoAttempts))
            << "the program went on asking once its icon was there";
    }

    HushpaneInstall install_{HookLibrary::Real};
    std::optional<TrayShell> shell_;
    std::optional<HushpaneProcess> hushpane_;
};

TEST_F(TrayIconTest, AnIconTheShellRefusedAtFirstIsThereOnceItTakesIt) {
    StartOn(TrayShell::IconAnswer::Refuse);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(WaitUntil([&] { return shell_->IconAdds() >= 2; }))
        << "the refused icon was not asked for again";
    EXPECT_EQ(OwnIcons(), 0);

    ASSERT_TRUE(shell_->AnswerIconAdds(TrayShell::IconAnswer::Take));
    ExpectOneIconAndNoMoreAdds();
}

TEST_F(TrayIconTest, AnAddThatSaidNoButShowedTheIconIsNotAddedAgain) {
    StartOn(TrayShell::IconAnswer::TakeButSayNo);
    if (HasFatalFailure()) return;
    ExpectOneIconAndNoMoreAdds();
    EXPECT_EQ(shell_->IconAdds(), 1) << "the program added again an icon the shell showed";
}

TEST_F(TrayIconTest, AnIconTheShellTakesWhileTheScreenIsClearedWaitsForTheShow) {
    StartOn(TrayShell::IconAnswer::Refuse);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitUntil([&] { return shell_->HiddenButtons() == kHiddenAfterHiding; }))
        << "Escape did not clear the notification area";

    ASSERT_TRUE(shell_->AnswerIconAdds(TrayShell::IconAnswer::Take));
    EXPECT_TRUE(HoldsFor([&] { return OwnIcons() == 0; }, kTwoAttempts))
        << "the icon came up on the cleared screen";

    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntil([&] { return shell_->HiddenButtons() == kHiddenAfterShowing; }))
        << "Escape did not show the notification area again";
    ExpectOneIconAndNoMoreAdds();
}

}  // namespace
}  // namespace hushpane::e2e
