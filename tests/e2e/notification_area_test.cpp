// Getting the program back out of the notification area, and quitting it from there, with the
// mouse and keyboard on its icon as a user would.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "RunningHushpaneTest.h"
#include "harness/Input.h"
#include "harness/NotificationIcon.h"
#include "harness/ProgramFacts.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

// The class name Windows itself gives popup menu windows. An open menu is a top-level window, so
// it can be looked up by this class and the program's process id.
constexpr wchar_t kPopupMenuClass[] = L"#32768";
// The menu's access keys: 恢复(&S) restores, 退出(&Q) quits.
constexpr WORD kRestoreKey = 'S';
constexpr WORD kQuitKey = 'Q';

// Leaves the mouse resting on the icon before each test body runs. The clicks made later name no
// position, so a test must not move the mouse before them.
class NotificationAreaTest : public RunningHushpaneTest {
  protected:
    void SetUp() override {
        RunningHushpaneTest::SetUp();
        // A fatal assertion only leaves the function it is in, so a failed base set-up would
        // otherwise carry on here.
        if (HasFatalFailure()) return;
        const std::optional<POINT> icon = OnlyNotificationIcon();
        ASSERT_TRUE(icon) << "no taskbar on screen; Wine shows it once an icon or window is on it";
        ASSERT_TRUE(MoveMouseTo(*icon));
    }

    bool MainWindowRestored() const {
        const HWND window = hushpane_.MainWindow();
        // A minimised window still has the visible style, so IsWindowVisible alone would accept
        // one that is iconic.
        return window != nullptr && IsWindowVisible(window) && !IsIconic(window);
    }
};

// Right-click on the icon, then wait for the program's menu to be up.
void OpenIconMenu(DWORD processId) {
    ASSERT_TRUE(ClickMouse(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP));
    ASSERT_TRUE(WaitUntil([&] {
        const HWND menu = FindTopLevelWindow(processId, kPopupMenuClass);
        return menu != nullptr && IsWindowVisible(menu);
    })) << "right-clicking the icon opened no menu";
}

struct RestoreWay {
    const char* name;
    // Returns nothing, as ASSERT macros require. A failure inside shows only through
    // HasFatalFailure, which the caller checks before going on.
    void (*restore)(DWORD processId);
};

// Found by googletest through the argument's type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const RestoreWay& way, std::ostream* out) {
    *out << way.name;
}

class RestoreTest : public NotificationAreaTest, public testing::WithParamInterface<RestoreWay> {};

TEST_P(RestoreTest, BringsTheMainWindowBackAndMinimisingReturnsItToTheIcon) {
    GetParam().restore(hushpane_.process().id());
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WaitUntil([&] { return MainWindowRestored(); }))
        << "the main window did not come back";

    // What the title bar's minimise button sends.
    ASSERT_TRUE(PostMessageW(hushpane_.MainWindow(), WM_SYSCOMMAND, SC_MINIMIZE, 0));
    EXPECT_TRUE(hushpane_.WaitUntilInNotificationArea())
        << "minimising did not put it back into the notification area";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RestoreTest,
    testing::Values(RestoreWay{"DoubleClick", [](DWORD) { ASSERT_TRUE(DoubleClickLeft()); }},
                    RestoreWay{"MenuRestore",
                               [](DWORD processId) {
                                   OpenIconMenu(processId);
                                   // Without an open menu the key would go to whatever window has
                                   // the focus. The call is qualified because this lambda is not a
                                   // member of the fixture.
                                   if (testing::Test::HasFatalFailure()) return;
                                   ASSERT_TRUE(TapKey(kRestoreKey));
                               }}),
    [](const testing::TestParamInfo<RestoreWay>& info) { return info.param.name; });

TEST_F(NotificationAreaTest, MenuQuitEndsTheProgramWithExitCodeZero) {
    OpenIconMenu(hushpane_.process().id());
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapKey(kQuitKey));
    EXPECT_EQ(hushpane_.process().WaitForExit(), kNormalExitCode);
}

}  // namespace
}  // namespace hushpane::e2e
