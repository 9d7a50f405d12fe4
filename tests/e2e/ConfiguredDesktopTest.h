#pragma once

// The program started on settings files the test put beside it, on a desktop with a shell's
// notification area and our test windows open, the mouse resting on bare desktop. The shell
// comes first, as on a real desktop: the program takes the taskbar it finds at start-up for
// the one never to hide.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "TestWindowsOnDesktop.h"
#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/MessageBoxProbe.h"
#include "harness/Programs.h"
#include "harness/SettingsFiles.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {

inline const Press kEscape{"Escape", {}, VK_ESCAPE};

class ConfiguredDesktopTest : public testing::Test {
  protected:
    // Before any program of the test starts: an icon added while the shell is still coming up
    // lands in Wine's own notification area, whose taskbar then comes up over the shell's.
    void SetUp() override {
        shell_.emplace();
        ASSERT_TRUE(shell_->WaitUntilReady()) << shell_->WhyNotReady();
    }

    // Puts files into the program's folder and starts it with currentFolder as its current
    // folder (its own when empty), then opens the test windows.
    void Start(const SettingsFiles& files, const std::filesystem::path& currentFolder = {}) {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        ASSERT_TRUE(PutSettingsFiles(InstallFolder(), files)) << "could not write the settings";
        ASSERT_TRUE(shell_->WaitUntilReady()) << shell_->WhyNotReady();
        ASSERT_TRUE(shell_->ChevronVisible());
        hushpane_.emplace(install_, currentFolder.empty() ? InstallFolder() : currentFolder);
        ASSERT_TRUE(hushpane_->process().started())
            << "CreateProcess error " << hushpane_->process().startError();
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";

        OpenTestWindowsOnBareDesktop(windows_, before_);
        if (HasFatalFailure()) return;
        taskbar_.emplace(shell_->taskbar());
        restorer_.emplace();
    }

    // The shell ends and starts again, and tells every program so, as after a crash of it.
    void RestartShell() {
        shell_.reset();
        shell_.emplace();
        ASSERT_TRUE(shell_->WaitUntilReady()) << shell_->WhyNotReady();
        taskbar_.emplace(shell_->taskbar());
    }

    const std::filesystem::path& InstallFolder() const { return install_.folder(); }
    const WindowSnapshot& before() const { return before_; }

    // The press hides the test windows as hidden shows them and empties the notification area
    // (the last step before opening anything); whileHidden runs then. The same press again
    // brings back what was there before.
    void ExpectHidesAndShows(
        const Press& press, const WindowSnapshot& hidden,
        const std::function<void()>& whileHidden = [] {}) {
        {
            const HeldPress pressed(press);
            ASSERT_TRUE(pressed.sent());
            ASSERT_TRUE(WaitFor(hidden, false)) << press.name << " did not hide as expected:\n"
                                                << win32::Narrow(hidden.Differences())
                                                << "chevron visible: " << shell_->ChevronVisible();
        }
        whileHidden();
        const HeldPress pressed(press);
        ASSERT_TRUE(pressed.sent());
        EXPECT_TRUE(WaitFor(before_, true)) << press.name << " did not show as expected:\n"
                                            << win32::Narrow(before_.Differences())
                                            << "chevron visible: " << shell_->ChevronVisible();
    }

    // Whether the press leaves the test windows as they were for the whole period.
    bool LeavesAsBefore(const Press& press, milliseconds period) {
        const auto unchanged = [&] {
            Sample();
            return before_.Matches();
        };
        const HeldPress pressed(press);
        return pressed.sent() && HoldsFor(unchanged, period);
    }

    // Waits until the test windows are as expected and the notification area's chevron as
    // given, meanwhile watching the shell's taskbar and the program's message boxes.
    bool WaitFor(const WindowSnapshot& expected, bool chevronVisible) {
        return WaitUntil([&] {
            Sample();
            return expected.Matches() && shell_->ChevronVisible() == chevronVisible;
        });
    }

    // Lets period pass, still watching.
    void Watch(milliseconds period) {
        const auto sampled = [&] {
            Sample();
            return true;
        };
        HoldsFor(sampled, period);
    }

    // Whatever the settings, the shell's taskbar stays on screen and the program says nothing.
    void ExpectTaskbarShownAndNoBoxThroughout() const {
        EXPECT_FALSE(taskbar_ && taskbar_->seenHidden()) << "the shell's taskbar was hidden";
        EXPECT_EQ(box_, "") << "the program showed a box";
    }

  private:
    void Sample() {
        if (taskbar_) taskbar_->Sample();
        const HWND box = FindMessageBox(hushpane_->process().id());
        if (box != nullptr && box_.empty()) box_ = ReadMessageBox(box).Describe();
    }

    // Declared first so that it goes last, once the program has quit. Made once the desktop is
    // set up: Wine shows its taskbar only once something is on it.
    std::optional<VisibilityRestorer> restorer_;
    std::optional<TrayShell> shell_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<HushpaneProcess> hushpane_;
    std::optional<TestWindowSet> windows_;
    WindowSnapshot before_;
    std::optional<VisibilityWatch> taskbar_;
    // The first box the program showed, described; empty while there was none.
    std::string box_;
};

}  // namespace hushpane::e2e
