// The screen stays cleared until the next press: a window the hide took that its program puts
// back on its own, or that a dialog loop shows again, goes again, and comes back with the rest.
// What the user opens or brings back after the hide is the user's, and stays.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "harness/Files.h"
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
namespace {

using namespace std::chrono_literals;
using Opens = WindowProgram::Opens;

// Long enough for a window that goes and comes back to have come back.
constexpr milliseconds kQuietPeriod = 1000ms;

constexpr int kColumn = 960;
constexpr wchar_t kPlain[] = L"Hushpane E2E plain window";
constexpr wchar_t kComesBack[] = L"Hushpane E2E window that comes back";
constexpr wchar_t kOther[] = L"Hushpane E2E other window";
constexpr wchar_t kLater[] = L"Hushpane E2E window opened later";

bool Visible(HWND window) {
    return IsWindowVisible(window) != 0;
}

// A window of another program that the test opened, closed at the end as its user would once
// done with it, so it stays off the desktop of the tests after this one.
struct WindowToClose {
    HWND window = nullptr;

    ~WindowToClose() {
        if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    }
};

class ClearedScreenTest : public testing::Test {
  protected:
    // Before the program: it takes the taskbar it finds at start-up for the one never to hide.
    void SetUp() override { ASSERT_TRUE(shell_.WaitUntilReady()) << shell_.WhyNotReady(); }

    // Starts the program on these settings, then the test program with these windows, and
    // rests the mouse on bare desktop.
    void Start(std::vector<WindowProgram::Window> windows, const SettingsFiles& files = {}) {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        ASSERT_TRUE(PutSettingsFiles(install_.folder(), files)) << "could not write the settings";
        hushpane_.emplace(install_);
        ASSERT_TRUE(hushpane_->process().started())
            << "CreateProcess error " << hushpane_->process().startError();
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";
        program_.emplace(std::move(windows), kColumn);
        ASSERT_TRUE(program_->process().started())
            << "e2e_windows.exe: CreateProcess error " << program_->process().startError();
        ASSERT_TRUE(program_->WaitUntilOpen()) << "the test windows did not open";
        rest_ = FindBareDesktopPoint();
        ASSERT_TRUE(rest_) << "the desktop is covered by windows";
        ASSERT_TRUE(MoveMouseTo(*rest_));
        restorer_.emplace();
    }

    WindowProgram& program() { return *program_; }
    HWND Find(const wchar_t* title) const { return program_->Find(title); }
    POINT rest() const { return *rest_; }

    bool WaitUntilShown(const std::vector<const wchar_t*>& titles, bool shown) const {
        return WaitUntil([&] {
            for (const wchar_t* title : titles) {
                if (Visible(Find(title)) != shown) return false;
            }
            return true;
        });
    }

  private:
    // Declared first so that it goes last, once the programs have gone.
    std::optional<VisibilityRestorer> restorer_;
    TrayShell shell_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<HushpaneProcess> hushpane_;
    std::optional<WindowProgram> program_;
    std::optional<POINT> rest_;
};

TEST_F(ClearedScreenTest, AWindowThatShowsItselfAgainGoesAgainAndReturnsWithTheNextPress) {
    Start({{Opens::Normal, kPlain}, {Opens::ComesBack, kComesBack}});
    if (HasFatalFailure()) return;
    const HWND comesBack = Find(kComesBack);

    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitUntil([&] { return program().TimesCameBack(kComesBack) == 1; }))
        << "the window never showed itself again: the test proves nothing";
    const auto cleared = [&] { return !Visible(comesBack) && !Visible(Find(kPlain)); };
    EXPECT_TRUE(WaitUntil(cleared) && HoldsFor(cleared, kQuietPeriod))
        << "on the cleared screen: the window that showed itself again visible "
        << Visible(comesBack) << ", the plain window visible " << Visible(Find(kPlain));

    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntilShown({kPlain, kComesBack}, true))
        << "after the showing press: plain window visible " << Visible(Find(kPlain))
        << ", the one that came back " << Visible(comesBack);
}

// The pointer is no sign of the user: a hand resting on the mouse moves it, and under Wine a
// window vanishing under the pointer does too.
TEST_F(ClearedScreenTest, TheWatchTakesNoPointerMoveForTheUser) {
    Start({{Opens::Normal, kPlain}, {Opens::ComesBack, kComesBack}, {Opens::Normal, kOther}});
    if (HasFatalFailure()) return;
    RECT under;
    GetWindowRect(Find(kComesBack), &under);
    ASSERT_TRUE(MoveMouseTo({(under.left + under.right) / 2, (under.top + under.bottom) / 2}));

    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitUntil([&] { return program().TimesCameBack(kComesBack) == 1; }))
        << "the window never showed itself again: the test proves nothing";
    const auto gone = [&] { return !Visible(Find(kComesBack)); };
    EXPECT_TRUE(WaitUntil(gone) && HoldsFor(gone, kQuietPeriod))
        << "the window under the resting pointer stayed on the cleared screen";

    ASSERT_TRUE(MoveMouseTo(rest()));
    ASSERT_TRUE(MoveMouseTo({rest().x - 40, rest().y - 40}));
    ASSERT_TRUE(program().ShowAgain(kOther));
    const auto otherGone = [&] { return !Visible(Find(kOther)); };
    EXPECT_TRUE(WaitUntil(otherGone) && HoldsFor(otherGone, kQuietPeriod))
        << "a window its program showed after the pointer moved stayed on the cleared screen";
}

TEST_F(ClearedScreenTest, ABoxThatItsDialogLoopShowsAgainGoesAgainAndReturnsWithTheNextPress) {
    Start({{Opens::Normal, kPlain}});
    if (HasFatalFailure()) return;
    // Opened just before the press; its program is still at work while the press runs, and its
    // dialog loop shows the box once that work is done.
    ASSERT_TRUE(program().OpenBoxWhileBusy(kPlain));
    const HWND box = WaitForMessageBox(program().process().id());
    ASSERT_NE(box, nullptr) << "the test program's box did not come up";

    // Escape would answer the box, which has the focus: the middle button clears the screen.
    ASSERT_TRUE(ClickMouse(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP));
    ASSERT_TRUE(WaitUntil([&] { return program().BoxHiddenWhileBusy(); }))
        << "the hide did not take the box while its program was busy: the test proves nothing";
    const auto cleared = [&] { return !Visible(box) && !Visible(Find(kPlain)); };
    EXPECT_TRUE(WaitUntil(cleared) && HoldsFor(cleared, kQuietPeriod))
        << "on the cleared screen: the box visible " << Visible(box) << ", its owner visible "
        << Visible(Find(kPlain));

    ASSERT_TRUE(ClickMouse(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP));
    EXPECT_TRUE(WaitUntil([&] { return Visible(box) && Visible(Find(kPlain)); }))
        << "after the showing press: box visible " << Visible(box) << ", its owner visible "
        << Visible(Find(kPlain));
}

TEST_F(ClearedScreenTest, TheDocumentOpenedAfterTheHideStays) {
    const TempFolder documents;
    ASSERT_TRUE(documents.created());
    const std::wstring name = L"opened after hiding";
    const std::filesystem::path document = documents.path() / (name + L".txt");
    ASSERT_TRUE(CreateFileWithBytes(document, "notes\r\n"));
    Start({{Opens::Normal, kPlain}},
          {.binary = SettingsFileBytes({.autoOpen = settings_file::kOn, .autoOpenKind = kOpenFile}),
           .ini = IniText(win32::NarrowToAnsi(document.wstring()), "")});
    if (HasFatalFailure()) return;

    WindowToClose opened;
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitUntilShown({kPlain}, false)) << "the hide left the test window on screen";
    ASSERT_TRUE(WaitUntil([&] {
        return (opened.window = FindVisibleWindowTitled(name)) != nullptr;
    })) << "the document did not open";
    EXPECT_TRUE(HoldsFor([&] { return Visible(opened.window); }, kQuietPeriod))
        << "the document's window was hidden on the cleared screen";

    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntil([&] { return Visible(Find(kPlain)); }))
        << "the showing press left the test window hidden";
    EXPECT_TRUE(Visible(opened.window)) << "the showing press hid the document's window";
}

class UsersWindowTest;

// What happens while the screen is cleared, and the window it shows, which is the user's.
struct UsersWindowCase {
    const char* name;
    const wchar_t* window;
    bool (*act)(UsersWindowTest& test);
};

void PrintTo(const UsersWindowCase& usersWindow, std::ostream* out) {
    *out << usersWindow.name;
}

class UsersWindowTest : public ClearedScreenTest,
                        public testing::WithParamInterface<UsersWindowCase> {
  public:
    // Public for the cases' functions.
    using ClearedScreenTest::program;
    using ClearedScreenTest::rest;
};

TEST_P(UsersWindowTest, StaysOnTheClearedScreenAndAfterTheNextPress) {
    Start({{Opens::Normal, kPlain}, {Opens::Normal, kOther}, {Opens::Later, kLater}});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitUntilShown({kPlain, kOther}, false)) << "the hide left windows on screen";

    ASSERT_TRUE(GetParam().act(*this));
    const auto usersWindow = [&] { return Find(GetParam().window); };
    ASSERT_TRUE(WaitUntil([&] { return Visible(usersWindow()); })) << "the window did not show";
    EXPECT_TRUE(HoldsFor([&] { return Visible(usersWindow()); }, kQuietPeriod))
        << "the user's window was hidden on the cleared screen";

    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntilShown({kPlain, kOther}, true)) << "the showing press left windows hidden";
    EXPECT_TRUE(Visible(usersWindow())) << "the showing press hid the user's window";
}

INSTANTIATE_TEST_SUITE_P(
    Windows, UsersWindowTest,
    testing::Values(
        UsersWindowCase{"OpenedAfterTheHide", kLater,
                        [](UsersWindowTest& test) { return test.program().OpenLaterWindows(); }},
        // The user clicks, or types, and then brings the window back.
        UsersWindowCase{"BroughtBackAfterAClick", kOther,
                        [](UsersWindowTest& test) {
                            return ClickAt(test.rest()) && test.program().ShowAgain(kOther);
                        }},
        UsersWindowCase{
            "BroughtBackAfterAKey", kOther,
            [](UsersWindowTest& test) { return TapKey('A') && test.program().ShowAgain(kOther); }}),
    [](const testing::TestParamInfo<UsersWindowCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hushpane::e2e
