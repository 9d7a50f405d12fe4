// A shell that is busy for a moment when a press comes still has its notification area
// emptied and refilled: the windows go and come at once, the icons once the shell answers
// again, and none is left hidden.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TestWindowsOnDesktop.h"
#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/Programs.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Longer than the program waits for an answer from the shell before it leaves it alone.
constexpr milliseconds kBusyPeriod = 1000ms;

struct BusyCase {
    const char* name;
    bool busyAtHide;
    bool busyAtShow;
};

void PrintTo(const BusyCase& busy, std::ostream* out) {
    *out << busy.name;
}

class BusyShellTest : public testing::TestWithParam<BusyCase> {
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
        OpenTestWindowsOnBareDesktop(windows_, before_);
        if (HasFatalFailure()) return;
        restorer_.emplace();
    }

    // Presses Escape, the shell kept busy just before if busy.
    void Press(bool busy) {
        if (busy) {
            ASSERT_TRUE(shell_.KeepBusy(kBusyPeriod)) << "the shell did not get busy";
        }
        ASSERT_TRUE(TapKey(VK_ESCAPE));
    }

    bool WaitForIcons(const std::vector<int>& hidden, bool chevronVisible) const {
        return WaitUntil([&] {
            return shell_.HiddenButtons() == hidden && shell_.ChevronVisible() == chevronVisible;
        });
    }

    std::string DescribeIcons() const {
        return "buttons hidden " + testing::PrintToString(shell_.HiddenButtons()) +
               ", chevron visible " + std::to_string(shell_.ChevronVisible());
    }

    const WindowSnapshot& before() const { return before_; }

  private:
    // Declared first so that it goes last, once the programs have gone.
    std::optional<VisibilityRestorer> restorer_;
    TrayShell shell_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<HushpaneProcess> hushpane_;
    std::optional<TestWindowSet> windows_;
    WindowSnapshot before_;
};

TEST_P(BusyShellTest, TheIconsGoAndComeBackOnceTheShellAnswersAgain) {
    Press(GetParam().busyAtHide);
    if (HasFatalFailure()) return;
    const WindowSnapshot hidden = before().AfterHiding();
    EXPECT_TRUE(WaitUntil([&] { return hidden.Matches(); }))
        << "the hide left the windows otherwise:\n"
        << win32::Narrow(hidden.Differences());
    ASSERT_TRUE(WaitForIcons(kHiddenAfterHiding, false))
        << "after the hide, the notification area: " << DescribeIcons();

    Press(GetParam().busyAtShow);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WaitUntil([&] { return before().Matches(); }))
        << "the show left the windows otherwise:\n"
        << win32::Narrow(before().Differences());
    EXPECT_TRUE(WaitForIcons(kHiddenAfterShowing, true))
        << "after the show, the notification area: " << DescribeIcons();
}

INSTANTIATE_TEST_SUITE_P(Presses, BusyShellTest,
                         testing::Values(BusyCase{"BusyAtTheHide", true, false},
                                         BusyCase{"BusyAtTheShow", false, true},
                                         BusyCase{"BusyAtBoth", true, true}),
                         [](const testing::TestParamInfo<BusyCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace hushpane::e2e
