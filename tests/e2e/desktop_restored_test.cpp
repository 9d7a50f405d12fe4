// The desktop comes back as the user left it: after a hide and a show the windows stand in the
// stack as before, the one the user worked in is in front with the keyboard focus, and
// minimised and maximised windows are still so. With the focus back where it was, the keys the
// user types on are read as typed.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/Programs.h"
#include "harness/Screenshot.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowStack.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;
using Opens = WindowProgram::Opens;

// How long a press that must do nothing is given to do something anyway.
constexpr milliseconds kNoReactionPeriod = 1000ms;

// Two programs, each with a column of three windows.
constexpr int kLeftColumn = 640;
constexpr int kRightColumn = 960;
constexpr wchar_t kLeft1[] = L"Hushpane E2E left 1";
constexpr wchar_t kLeft2[] = L"Hushpane E2E left 2 maximised";
constexpr wchar_t kLeft3[] = L"Hushpane E2E left 3";
constexpr wchar_t kRight1[] = L"Hushpane E2E right 1";
constexpr wchar_t kRight2[] = L"Hushpane E2E right 2 in front";
constexpr wchar_t kRight3[] = L"Hushpane E2E right 3 minimised";
// Stacked so that the two programs alternate, front to back; then the third, from the middle,
// is brought to the front by its own program.
constexpr const wchar_t* kStackedFrontToBack[] = {kRight1, kLeft1,  kRight2,
                                                  kLeft2,  kRight3, kLeft3};
constexpr const wchar_t* kFront = kRight2;

const Press kEscapePress{"Escape", {}, VK_ESCAPE};
const Press kMiddleButtonPress{"MiddleButton", {}, kMiddleButton};

class ArrangedDesktopTest : public testing::Test {
  protected:
    // withTaskbar: with a taskbar, to which the activation goes when every window has gone,
    // as the shell's does on Windows; without, Wine can leave it on a window the hide took.
    explicit ArrangedDesktopTest(bool withTaskbar = true) : withTaskbar_(withTaskbar) {}

    // The shell comes first, as on a real desktop, so the program finds it at start-up.
    void SetUp() override {
        if (withTaskbar_) {
            shell_.emplace();
            ASSERT_TRUE(shell_->WaitUntilReady()) << shell_->WhyNotReady();
        } else if (const HWND winesTaskbar = FindWindowW(L"Shell_TrayWnd", nullptr)) {
            taskbarRestorer_.emplace();
            ShowWindow(winesTaskbar, SW_HIDE);
        }
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        hushpane_.emplace(install_);
        ASSERT_TRUE(hushpane_->process().started())
            << "CreateProcess error " << hushpane_->process().startError();
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";

        left_.emplace(
            std::vector<WindowProgram::Window>{
                {Opens::Normal, kLeft1}, {Opens::Maximized, kLeft2}, {Opens::Normal, kLeft3}},
            kLeftColumn);
        right_.emplace(
            std::vector<WindowProgram::Window>{
                {Opens::Normal, kRight1}, {Opens::Normal, kRight2}, {Opens::Minimized, kRight3}},
            kRightColumn);
        for (const WindowProgram* program : {&*left_, &*right_}) {
            ASSERT_TRUE(program->process().started())
                << "e2e_windows.exe: CreateProcess error " << program->process().startError();
            ASSERT_TRUE(program->WaitUntilOpen()) << "the test windows did not open";
        }
        Arrange();
        if (HasFatalFailure()) return;

        const std::optional<POINT> rest = FindBareDesktopPoint();
        ASSERT_TRUE(rest) << "the desktop is covered by windows";
        ASSERT_TRUE(MoveMouseTo(*rest));
        restorer_.emplace();
    }

    // The test windows on screen, front to back.
    std::vector<HWND> Visible() const { return VisibleFrontToBack(windows_); }

    bool WaitUntilAllHidden() const {
        return WaitUntil([&] { return Visible().empty(); });
    }

    bool AllVisible() const { return Visible().size() == windows_.size(); }

    // The order and the focus as they were before the hide. A press of the hotkey gives the
    // program the right to set the foreground, and the front window gets the focus back from
    // the taskbar the activation went to. A click of the middle button gives no such right:
    // there the window is on top, and has the focus back only where any program may give it,
    // from no window or from one the hide took.
    bool StandsAsBefore(HWND foregroundAtShow, bool byKey) const {
        if (Visible() != before_) return false;
        if (byKey || foregroundAtShow == nullptr || foregroundAtShow == GetDesktopWindow() ||
            std::find(windows_.begin(), windows_.end(), foregroundAtShow) != windows_.end()) {
            return HasForegroundAndFocus(front_);
        }
        return GetForegroundWindow() == foregroundAtShow;
    }

    // The middle click itself lands on the bare desktop, and a loaded machine can hand the
    // desktop window that click's activation only after the show has given the focus back.
    bool DesktopTookTheClick(bool byKey) const {
        return !byKey && Visible() == before_ && GetForegroundWindow() == GetDesktopWindow();
    }

    std::string DescribeDesktop() const {
        return "front to back before " + DescribeOrder(before_) + "\n             now " +
               DescribeOrder(Visible()) + "\n" + DescribeForeground() + ", expected " +
               win32::Narrow(kFront);
    }

    void ExpectPlacementsAsBefore() const {
        for (std::size_t i = 0; i < windows_.size(); ++i) {
            EXPECT_EQ(PlacementOf(windows_[i]), placements_[i])
                << win32::Narrow(WindowText(windows_[i])) << ": "
                << Describe(PlacementOf(windows_[i])) << ", before " << Describe(placements_[i]);
        }
    }

  private:
    HWND Find(const wchar_t* title) const {
        const HWND window = left_->Find(title);
        return window != nullptr ? window : right_->Find(title);
    }

    void Arrange() {
        for (const wchar_t* title : kStackedFrontToBack) windows_.push_back(Find(title));
        ASSERT_TRUE(std::find(windows_.begin(), windows_.end(), nullptr) == windows_.end());
        ASSERT_TRUE(StackFrontToBack(windows_)) << "SetWindowPos error " << GetLastError();
        front_ = Find(kFront);
        ASSERT_TRUE(right_->BringToFront(kFront));
        ASSERT_TRUE(WaitUntil([&] {
            const std::vector<HWND> visible = Visible();
            return HasForegroundAndFocus(front_) && !visible.empty() && visible.front() == front_;
        })) << "the front window did not come to the front: "
            << DescribeForeground() << ", order " << DescribeOrder(Visible());
        before_ = Visible();
        ASSERT_EQ(before_.size(), windows_.size());
        // Put back program by program, the windows would not stand as before.
        ASSERT_GE(ProcessChanges(before_), 3) << "not interleaved: " << DescribeOrder(before_);
        for (HWND window : windows_) placements_.push_back(PlacementOf(window));
        ASSERT_TRUE(IsZoomed(Find(kLeft2)));
        ASSERT_TRUE(IsIconic(Find(kRight3)));
    }

    bool withTaskbar_;
    // Brings Wine's own taskbar back after a test that hid it.
    std::optional<VisibilityRestorer> taskbarRestorer_;
    // Declared first so that it goes last, once the programs have gone.
    std::optional<VisibilityRestorer> restorer_;
    std::optional<TrayShell> shell_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<HushpaneProcess> hushpane_;
    std::optional<WindowProgram> left_;
    std::optional<WindowProgram> right_;
    // In kStackedFrontToBack's order.
    std::vector<HWND> windows_;
    std::vector<Placement> placements_;
    HWND front_ = nullptr;
    // Front to back, the front window first.
    std::vector<HWND> before_;
};

struct PressPair {
    Press hide;
    Press show;
};

void PrintTo(const PressPair& presses, std::ostream* out) {
    *out << presses.hide.name << "Then" << presses.show.name;
}

class RestoredDesktopTest : public ArrangedDesktopTest,
                            public testing::WithParamInterface<PressPair> {};

TEST_P(RestoredDesktopTest, TheWindowsComeBackInTheirOrderAndStateWithTheFrontOneFocused) {
    {
        const HeldPress hide(GetParam().hide);
        ASSERT_TRUE(hide.sent());
        ASSERT_TRUE(WaitUntilAllHidden()) << "the hide left " << DescribeOrder(Visible());
    }
    // Under Wine the activation goes on to the next window a moment after the last one went;
    // the rule is the one for the foreground as the show press finds it.
    ASSERT_TRUE(WaitUntilFocusSettles());
    const HWND foregroundAtShow = GetForegroundWindow();
    const HeldPress show(GetParam().show);
    ASSERT_TRUE(show.sent());
    const bool byKey = GetParam().show.key != kMiddleButton;
    EXPECT_TRUE(WaitUntil([&] { return StandsAsBefore(foregroundAtShow, byKey); }) ||
                DesktopTookTheClick(byKey))
        << DescribeDesktop() << "; at the show " << win32::Narrow(WindowText(foregroundAtShow));
    ExpectPlacementsAsBefore();
    EXPECT_TRUE(SaveScreenshot(win32::Widen(testing::PrintToString(GetParam())) + L"_restored"));
}

INSTANTIATE_TEST_SUITE_P(Presses, RestoredDesktopTest,
                         testing::Values(PressPair{kEscapePress, kEscapePress},
                                         PressPair{kMiddleButtonPress, kMiddleButtonPress}),
                         [](const testing::TestParamInfo<PressPair>& info) {
                             return testing::PrintToString(info.param);
                         });

// Without a taskbar Wine can leave the activation on a window the hide took, here one of the
// other program's: the show gives the front window the focus back all the same, and the
// windows stand in their order, not grouped program by program.
class NoTaskbarDesktopTest : public ArrangedDesktopTest {
  protected:
    NoTaskbarDesktopTest() : ArrangedDesktopTest(/*withTaskbar=*/false) {}
};

TEST_F(NoTaskbarDesktopTest, EscapeTwiceGivesTheFrontWindowTheFocusBackAndTheOrderAsBefore) {
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitUntilAllHidden()) << "the hide left " << DescribeOrder(Visible());
    ASSERT_TRUE(WaitUntilFocusSettles());
    const HWND foregroundAtShow = GetForegroundWindow();
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntil([&] { return StandsAsBefore(foregroundAtShow, true); }))
        << DescribeDesktop() << "; at the show " << win32::Narrow(WindowText(foregroundAtShow));
    ExpectPlacementsAsBefore();
}

// When, after the showing press, the user goes on typing.
struct TypingMoment {
    const char* name;
    // Whether the moment is the windows' return, rather than a time after the press.
    bool asTheWindowsReturn;
    milliseconds afterThePress;
};

void PrintTo(const TypingMoment& moment, std::ostream* out) {
    *out << moment.name;
}

// The focus moves while the windows come back, and a modifier key held through such a move
// can be lost; only some presses hit that moment, so each case tries several.
constexpr int kTypingRounds = 5;
// Long enough for a hide the program started late, on a loaded machine, to have ended.
constexpr milliseconds kSettlePeriod = 2000ms;

class TypingAfterShowTest : public ArrangedDesktopTest,
                            public testing::WithParamInterface<TypingMoment> {
  protected:
    // After a round whose Ctrl Wine let go of: whatever the lone Esc did is done, and the
    // windows are back for the next round.
    void BringBackTheWindows() {
        const auto settled = [&] {
            return HoldsFor([&] { return AllVisible(); }, kSettlePeriod) ||
                   HoldsFor([&] { return Visible().empty(); }, kSettlePeriod);
        };
        ASSERT_TRUE(WaitUntil(settled)) << DescribeDesktop();
        if (AllVisible()) return;
        ASSERT_TRUE(TapKey(VK_ESCAPE));
        ASSERT_TRUE(WaitUntil([&] { return AllVisible(); })) << DescribeDesktop();
    }
};

// Ctrl+Esc is not the hotkey: it must not clear the screen, however soon it follows the show.
// Wine lets go of a key sent as input when the focus moves, as it does while the windows come
// back: a round in which Ctrl was let go may have sent a lone Esc, which rightly clears the
// screen, and proves nothing either way.
TEST_P(TypingAfterShowTest, CtrlEscapeRightAfterTheShowIsNotTakenForEscape) {
    int roundsWithCtrlHeld = 0;
    for (int round = 1; round <= kTypingRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The round's own hide comes once the last round's keys have been let go and the
        // focus has settled: only the Ctrl+Esc is typed on at once.
        ASSERT_TRUE(WaitUntil([] { return (GetAsyncKeyState(VK_CONTROL) & 0x8000) == 0; }));
        ASSERT_TRUE(WaitUntilFocusSettles());
        ASSERT_TRUE(TapKey(VK_ESCAPE));
        ASSERT_TRUE(WaitUntilAllHidden()) << DescribeDesktop();
        const auto showSent = std::chrono::steady_clock::now();
        ASSERT_TRUE(TapKey(VK_ESCAPE));
        if (GetParam().asTheWindowsReturn) {
            ASSERT_TRUE(WaitUntil([&] { return AllVisible(); })) << DescribeDesktop();
        }
        const auto since =
            std::chrono::duration_cast<milliseconds>(std::chrono::steady_clock::now() - showSent);
        PumpMessagesFor(std::max(GetParam().afterThePress - since, 0ms));
        bool ctrlHeld = false;
        bool stayed = false;
        {
            const HeldKeys ctrl({VK_CONTROL}, HeldKeys::Timing::AtOnce);
            ASSERT_TRUE(ctrl.pressed());
            ASSERT_TRUE(TapKey(VK_ESCAPE));
            const bool heldAtTheEscape = ctrl.StillDown();
            stayed = WaitUntil([&] { return AllVisible(); }) &&
                     HoldsFor([&] { return AllVisible(); }, kNoReactionPeriod);
            ctrlHeld = heldAtTheEscape && ctrl.StillDown();
            if (ctrlHeld) {
                ASSERT_TRUE(stayed) << "Ctrl+Esc cleared the screen; " << DescribeForeground();
            }
        }
        if (ctrlHeld) {
            ++roundsWithCtrlHeld;
        } else {
            BringBackTheWindows();
            if (HasFatalFailure()) return;
        }
    }
    // Nor did any count as a press: the next Escape clears the screen.
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntilAllHidden()) << "Escape after Ctrl+Esc did not hide";
    if (roundsWithCtrlHeld == 0) GTEST_SKIP() << "Wine let go of Ctrl in every round";
}

INSTANTIATE_TEST_SUITE_P(Moments, TypingAfterShowTest,
                         testing::Values(TypingMoment{"AsTheWindowsReturn", true, 0ms},
                                         TypingMoment{"100msAfterTheShowPress", false, 100ms},
                                         TypingMoment{"300msAfterTheShowPress", false, 300ms}),
                         [](const testing::TestParamInfo<TypingMoment>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace hushpane::e2e
