/*
 * Checks the window and kernel adapters against the real system: each test makes windows or a
 * mutex of its own, acts through an adapter, and reads the outcome back, mostly with direct Win32
 * calls. TestWindow supplies the windows and hands out each one both as an HWND for those direct
 * calls and as the WindowHandle the adapters take. The first test goes through WindowHider, with
 * one ClearedScreen carried from the hiding to the showing; the others call the adapters directly.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "hiding/ClearedScreen.h"
#include "hiding/WindowHider.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Kernel.h"
#include "platform/win32/Win32Ticker.h"
#include "platform/win32/Win32WindowManager.h"

namespace hushpane {
namespace {

// A real top-level window of this test process, or a message-only one, destroyed with the
// object.
class TestWindow {
  public:
    // Passing HWND_MESSAGE as parent makes the window message-only; with nullptr it is an ordinary
    // top-level one.
    TestWindow(const std::string& title, bool visible, HWND parent = nullptr) {
        window_ = CreateWindowExA(0, "Static", title.c_str(),
                                  WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 10, 10, 200,
                                  100, parent, nullptr, nullptr, nullptr);
    }
    // DestroyWindow works only on the thread that created the window, so the object must end on
    // the thread that made it.
    ~TestWindow() { DestroyWindow(window_); }
    // A copy would destroy the same window a second time.
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND hwnd() const { return window_; }
    WindowHandle handle() const { return win32::FromHwnd(window_); }

  private:
    HWND window_;
};

TEST(Win32WindowManagerTest, HidesAndShowsRealWindowsThroughTheHider) {
    win32::Win32WindowManager windows;
    ClearedScreen screen;
    win32::Win32Kernel kernel;
    win32::Win32Clock clock;
    win32::Win32Tickers tickers;
    WindowHider hider(
        windows, kernel, clock, tickers, [] {}, [] {});
    TestWindow titled("Hushpane adapter test window", true);
    TestWindow untitled("", true);
    TestWindow invisible("Invisible adapter test window", false);
    // Wine lists message-only windows among the desktop's; one may carry the visible style, but
    // no one sees it, and it is no window of the desktop to take.
    TestWindow messageOnly("Message-only adapter test window", true, HWND_MESSAGE);
    // Reads the style bit itself, because IsWindowVisible also takes the parent's visibility into
    // account.
    const auto hasVisibleStyle = [](HWND window) {
        return (GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE) != 0;
    };
    ASSERT_TRUE(hasVisibleStyle(messageOnly.hwnd()));

    hider.HideWindows(screen, false);
    EXPECT_FALSE(IsWindowVisible(titled.hwnd()));
    EXPECT_TRUE(IsWindowVisible(untitled.hwnd()));
    EXPECT_FALSE(IsWindowVisible(invisible.hwnd()));
    EXPECT_TRUE(hasVisibleStyle(messageOnly.hwnd())) << "taken for a window of the desktop";

    // Needs the same screen the hiding was given. The window that was invisible beforehand must
    // stay so.
    hider.ShowWindows(screen);
    EXPECT_TRUE(IsWindowVisible(titled.hwnd()));
    EXPECT_FALSE(IsWindowVisible(invisible.hwnd()));
}

// Our own windows, so each asynchronous call acts before it returns.
TEST(Win32WindowManagerTest, ShowsWithoutActivatingAndRestacksWithinItsGroup) {
    win32::Win32WindowManager windows;
    TestWindow first("First", false);
    TestWindow second("Second", false);
    TestWindow minimised("Minimised", false);
    // Minimising and then hiding leaves a window that is hidden but still iconic, so a show that
    // restored it to normal size would fail the IsIconic check below.
    ShowWindow(minimised.hwnd(), SW_SHOWMINNOACTIVE);
    ShowWindow(minimised.hwnd(), SW_HIDE);

    windows.ShowWindow(minimised.handle(), ShowCommand::ShowNoActivate);
    EXPECT_TRUE(IsWindowVisible(minimised.hwnd()));
    EXPECT_TRUE(IsIconic(minimised.hwnd())) << "shown minimised, as it was";

    windows.ShowWindow(first.handle(), ShowCommand::ShowNoActivate);
    windows.ShowWindow(second.handle(), ShowCommand::ShowNoActivate);
    EXPECT_NE(GetForegroundWindow(), first.hwnd());
    EXPECT_NE(GetForegroundWindow(), second.hwnd());

    // kNoWindow as the second argument asks for the top. Second goes there and first directly
    // beneath it, so GW_HWNDNEXT, the next window down, leads from second to first; raising first
    // then reverses the pair.
    windows.PlaceBelow(second.handle(), kNoWindow);
    windows.PlaceBelow(first.handle(), second.handle());
    EXPECT_EQ(GetWindow(second.hwnd(), GW_HWNDNEXT), first.hwnd());
    windows.PlaceBelow(first.handle(), kNoWindow);
    EXPECT_EQ(GetWindow(first.hwnd(), GW_HWNDNEXT), second.hwnd());
    EXPECT_FALSE(windows.IsTopmost(first.handle()));
    EXPECT_FALSE(windows.IsHung(first.handle()));

    // Once second is topmost, asking for the top again must not cost it that state.
    SetWindowPos(second.hwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_TRUE(windows.IsTopmost(second.handle()));
    windows.PlaceBelow(second.handle(), kNoWindow);
    EXPECT_TRUE(windows.IsTopmost(second.handle())) << "the top of its own group";
}

TEST(Win32WindowManagerTest, ReadsAtMostBufferSizeMinusOneTitleBytes) {
    win32::Win32WindowManager windows;
    // One of the 255 bytes goes to the terminator, so 254 of the 300 characters come back.
    TestWindow window(std::string(300, 'x'), false);
    EXPECT_EQ(windows.GetWindowTextAnsi(window.handle(), 255), std::string(254, 'x'));
    TestWindow untitled("", false);
    EXPECT_EQ(windows.GetWindowTextAnsi(untitled.handle(), 255), "");
}

TEST(Win32WindowManagerTest, NamesAWindowsProcess) {
    win32::Win32WindowManager windows;
    TestWindow window("Owned", false);
    EXPECT_EQ(windows.GetWindowProcessId(window.handle()), GetCurrentProcessId());
    EXPECT_EQ(windows.GetWindowProcessId(kNoWindow), 0u);
    EXPECT_FALSE(windows.IsWindow(kNoWindow));
}

TEST(Win32KernelTest, SecondMutexOfTheSameNameIsRefused) {
    win32::Win32Kernel kernel;
    // Mutex names are shared between processes, so the process id keeps two simultaneous test runs
    // apart.
    const std::string name = "HushpaneAdapterTest" + std::to_string(GetCurrentProcessId());
    EXPECT_TRUE(kernel.CreateSingleInstanceMutex(name.c_str()));
    EXPECT_FALSE(kernel.CreateSingleInstanceMutex(name.c_str()));
}

TEST(Win32KernelTest, ExecutablePathNamesThisProgram) {
    win32::Win32Kernel kernel;
    const std::string path = kernel.ExecutablePath();
    // The folder varies, so only the file name is looked for; renaming the test executable means
    // changing it here too.
    EXPECT_NE(path.find("win_tests.exe"), std::string::npos) << path;
}

}  // namespace
}  // namespace hushpane
