#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "hiding/HidingState.h"
#include "hiding/WindowHider.h"
#include "platform/win32/Win32Kernel.h"
#include "platform/win32/Win32WindowManager.h"

namespace hushpane {
namespace {

// A real top-level window of this test process, destroyed with the object.
class TestWindow {
  public:
    TestWindow(const std::string& title, bool visible) {
        window_ = CreateWindowExA(0, "Static", title.c_str(),
                                  WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0), 10, 10, 200,
                                  100, nullptr, nullptr, nullptr, nullptr);
    }
    ~TestWindow() { DestroyWindow(window_); }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;
    HWND hwnd() const { return window_; }
    WindowHandle handle() const { return reinterpret_cast<WindowHandle>(window_); }

  private:
    HWND window_;
};

TEST(Win32WindowManagerTest, HidesAndShowsRealWindowsThroughTheHider) {
    win32::Win32WindowManager windows;
    HidingState state;
    WindowHider hider(windows, state, [] {});
    TestWindow titled("Hushpane adapter test window", true);
    TestWindow untitled("", true);
    TestWindow invisible("Invisible adapter test window", false);

    hider.SetWindowsHidden(true, false);
    EXPECT_FALSE(IsWindowVisible(titled.hwnd()));
    EXPECT_TRUE(IsWindowVisible(untitled.hwnd()));
    EXPECT_FALSE(IsWindowVisible(invisible.hwnd()));

    hider.SetWindowsHidden(false, false);
    EXPECT_TRUE(IsWindowVisible(titled.hwnd()));
    EXPECT_FALSE(IsWindowVisible(invisible.hwnd()));
}

TEST(Win32WindowManagerTest, ReadsAtMostBufferSizeMinusOneTitleBytes) {
    win32::Win32WindowManager windows;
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
    const std::string name = "HushpaneAdapterTest" + std::to_string(GetCurrentProcessId());
    EXPECT_TRUE(kernel.CreateSingleInstanceMutex(name.c_str()));
    EXPECT_FALSE(kernel.CreateSingleInstanceMutex(name.c_str()));
}

TEST(Win32KernelTest, ExecutablePathNamesThisProgram) {
    win32::Win32Kernel kernel;
    const std::string path = kernel.ExecutablePath();
    EXPECT_NE(path.find("win_tests.exe"), std::string::npos) << path;
}

}  // namespace
}  // namespace hushpane
