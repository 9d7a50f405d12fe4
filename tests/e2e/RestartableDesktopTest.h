#pragma once

// A desktop with a shell's notification area and our test windows open, on which one install
// of the program is started, closed, killed and started again, as a user's machine sees it
// over several runs. The shell comes first, as on a real desktop. The record of what is hidden
// lives outside the install, so whatever an earlier test left of it is removed first.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "RunningHushpaneTest.h"
#include "TestWindowsOnDesktop.h"
#include "harness/HiddenRecord.h"
#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/Programs.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {

// The shell's buttons hidden while the screen is cleared: all but the volume and network ones.
// While it is shown, only the one its own program hid.
inline const std::vector<int> kButtonsHiddenWhileCleared = {103, 104, -5, 106};
inline const std::vector<int> kButtonsHiddenWhileShown = {106};

class RestartableDesktopTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        ASSERT_TRUE(RemoveHiddenRecord()) << "could not remove the record an earlier test left";
        ASSERT_TRUE(shell_.WaitUntilReady()) << shell_.WhyNotReady();
        ASSERT_EQ(shell_.HiddenButtons(), kButtonsHiddenWhileShown);
        ASSERT_TRUE(shell_.ChevronVisible());
        OpenTestWindowsOnBareDesktop(windows_, before_);
        if (HasFatalFailure()) return;
        restorer_.emplace();
    }

    // A new run of the install, once the last one has quit or been killed, settled in the
    // notification area.
    void StartHushpane() { StartSettledRun(hushpane_, install_); }

    HushpaneProcess& hushpane() { return *hushpane_; }
    const HushpaneInstall& install() const { return install_; }
    const TestWindowSet& windows() const { return *windows_; }
    // The test windows as they were opened.
    const WindowSnapshot& before() const { return before_; }

    // Escape, then until the screen is cleared.
    void ClearScreen() {
        ASSERT_TRUE(TapKey(VK_ESCAPE));
        ASSERT_TRUE(WaitUntil([&] { return IsCleared(); }))
            << "Escape did not clear the screen:\n"
            << DescribeDesktop(before_.AfterHiding());
    }

    bool IsCleared() const {
        return before_.AfterHiding().Matches() &&
               shell_.HiddenButtons() == kButtonsHiddenWhileCleared && !shell_.ChevronVisible();
    }
    bool IsRestored() const {
        return before_.Matches() && shell_.HiddenButtons() == kButtonsHiddenWhileShown &&
               shell_.ChevronVisible();
    }

    // For failure messages: how the test windows differ from expected, and the shell's state.
    std::string DescribeDesktop(const WindowSnapshot& expected) const {
        return win32::Narrow(expected.Differences()) + "buttons hidden " +
               testing::PrintToString(shell_.HiddenButtons()) + ", chevron visible " +
               (shell_.ChevronVisible() ? "yes" : "no");
    }

  private:
    // Declared first so that it goes last, once the program has quit. Made once the desktop is
    // set up: Wine shows its taskbar only once something is on it.
    std::optional<VisibilityRestorer> restorer_;
    TrayShell shell_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<TestWindowSet> windows_;
    WindowSnapshot before_;
    std::optional<HushpaneProcess> hushpane_;
};

}  // namespace hushpane::e2e
