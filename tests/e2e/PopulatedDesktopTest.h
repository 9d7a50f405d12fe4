#pragma once

// The desktop during a test of hiding and showing: the program running in the notification
// area, programs that come with Wine and our own test windows open, the mouse resting on bare
// desktop.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RunningHushpaneTest.h"
#include "harness/Input.h"
#include "harness/Programs.h"
#include "harness/TrayShell.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {

class PopulatedDesktopTest : public RunningHushpaneTest {
  protected:
    void SetUp() override {
        // Hiding presses empty the notification area too; without a shell owning one they
        // stop at a message box. It is up before the program starts: an icon added while the
        // shell is still coming up lands in Wine's own notification area, whose taskbar then
        // comes up over the shell's.
        ASSERT_TRUE(trayShell_.WaitUntilReady()) << trayShell_.WhyNotReady();
        RunningHushpaneTest::SetUp();
        if (HasFatalFailure()) return;
        for (const wchar_t* program : kDesktopPrograms) Start(program);
        if (HasFatalFailure()) return;
        // One of each kind the hiding must tell apart, and a window that merely shares its
        // title with the shell's desktop, which is never hidden.
        testWindows_.emplace();
        ASSERT_TRUE(testWindows_->process().started())
            << "e2e_windows.exe: CreateProcess error " << testWindows_->process().startError();
        for (const auto& program : programs_) {
            ASSERT_TRUE(WaitUntil([&] { return HasVisibleTitledWindow(program->id()); }))
                << "no window from " << win32::Narrow(program->commandLine());
        }
        ASSERT_TRUE(testWindows_->WaitUntilOpen()) << "the test windows did not open";
        WatchTestWindows();
        const std::optional<POINT> rest = FindBareDesktopPoint();
        ASSERT_TRUE(rest) << "the desktop is covered by windows";
        ASSERT_TRUE(MoveMouseTo(*rest));
    }

    std::vector<DWORD> ProcessIds() const {
        std::vector<DWORD> ids;
        for (const auto& program : programs_) ids.push_back(program->id());
        ids.push_back(testWindows_->process().id());
        return ids;
    }

    // Waits until every window in expected is as recorded there, meanwhile watching that the
    // windows which must be left alone never changed.
    bool WaitFor(const WindowSnapshot& expected) {
        return WaitUntil([&] {
            for (LeftAlone& window : leftAlone_) window.watch.Sample();
            return expected.Matches();
        });
    }

    void ExpectLeftAloneThroughout() const {
        for (const LeftAlone& window : leftAlone_) {
            EXPECT_FALSE(window.visible ? window.watch.seenHidden() : window.watch.seenVisible())
                << window.name << " was " << (window.visible ? "hidden" : "shown");
        }
    }

  private:
    // Programs that come with Wine, standing in for whatever a user has open.
    static constexpr const wchar_t* kDesktopPrograms[] = {L"notepad.exe", L"regedit.exe",
                                                          L"winemine.exe"};

    static bool HasVisibleTitledWindow(DWORD processId) {
        for (HWND window : TopLevelWindowsOf(processId)) {
            if (IsWindowVisible(window) && !WindowText(window).empty()) return true;
        }
        return false;
    }

    void Start(const std::wstring& commandLine) {
        programs_.push_back(std::make_unique<ChildProcess>(commandLine));
        ASSERT_TRUE(programs_.back()->started())
            << win32::Narrow(commandLine) << ": CreateProcess error "
            << programs_.back()->startError();
    }

    void WatchTestWindows() {
        using Kind = TestWindowSet::Kind;
        const HWND untitled = testWindows_->Find(Kind::Untitled);
        const HWND desktopTitled = testWindows_->Find(Kind::ShellDesktopTitled);
        const HWND invisible = testWindows_->Find(Kind::Invisible);
        ASSERT_TRUE(IsWindowVisible(untitled));
        ASSERT_TRUE(IsWindowVisible(desktopTitled));
        ASSERT_FALSE(IsWindowVisible(invisible));
        leftAlone_ = {{"the untitled window", true, VisibilityWatch(untitled)},
                      {"the desktop-titled window", true, VisibilityWatch(desktopTitled)},
                      {"the invisible window", false, VisibilityWatch(invisible)}};
    }

    // A window that must keep its visibility however often the program hides and shows.
    struct LeftAlone {
        const char* name;
        bool visible;
        VisibilityWatch watch;
    };

    TrayShell trayShell_;
    std::vector<std::unique_ptr<ChildProcess>> programs_;
    std::optional<TestWindowSet> testWindows_;
    std::vector<LeftAlone> leftAlone_;
};

inline bool PressEscape() {
    return TapKey(VK_ESCAPE);
}

}  // namespace hushpane::e2e
