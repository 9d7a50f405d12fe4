// What a second start asks of the running copy, and the messages a run as administrator lets
// through from programs with fewer rights, through the real functions.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/win32/LowerProgramMessages.h"
#include "platform/win32/RunningCopy.h"

namespace hushpane {
namespace {

// Stands in for the running copy's main window, answering the second start as it is set to.
class RunningCopyWindow {
  public:
    explicit RunningCopyWindow(LRESULT answer) {
        answer_ = answer;
        asked_ = 0;
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Answer;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = win32::kMainWindowClass;
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, win32::kMainWindowClass, L"Hushpane", WS_OVERLAPPED, 0, 0, 10,
                                  10, nullptr, nullptr, windowClass.hInstance, nullptr);
    }
    ~RunningCopyWindow() {
        DestroyWindow(window_);
        UnregisterClassW(win32::kMainWindowClass, GetModuleHandleW(nullptr));
    }
    RunningCopyWindow(const RunningCopyWindow&) = delete;
    RunningCopyWindow& operator=(const RunningCopyWindow&) = delete;

    HWND window() const { return window_; }
    static int asked() { return asked_; }

  private:
    static LRESULT CALLBACK Answer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == win32::ShowAskedMessage()) {
            ++asked_;
            return answer_;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    static inline LRESULT answer_ = 0;
    static inline int asked_ = 0;
    HWND window_;
};

TEST(SecondStartTest, TheRunningCopysAnswerSaysWhetherItHadAScreenCleared) {
    EXPECT_FALSE(win32::AskRunningCopyToShow()) << "no copy running";
    for (const LRESULT answer : {LRESULT{1}, LRESULT{0}}) {
        SCOPED_TRACE(answer);
        RunningCopyWindow running(answer);
        ASSERT_NE(running.window(), nullptr);
        EXPECT_EQ(win32::AskRunningCopyToShow(), answer == 1);
        EXPECT_EQ(RunningCopyWindow::asked(), 1);
    }
}

TEST(SecondStartTest, TheMessageIsTheProgramsOwn) {
    EXPECT_GE(win32::ShowAskedMessage(), 0xC000u) << "a registered message";
    EXPECT_NE(win32::ShowAskedMessage(), RegisterWindowMessageW(L"TaskbarCreated"));
}

TEST(LowerProgramMessagesTest, TheShellsAndASecondStartsMessagesAreLetThrough) {
    // Wine has no privilege isolation; what can be checked here is that each call is made and
    // succeeds where the system has the filter.
    RunningCopyWindow window(0);
    for (const UINT message :
         {RegisterWindowMessageW(L"TaskbarCreated"), UINT{WM_APP + 1}, win32::ShowAskedMessage()}) {
        EXPECT_TRUE(win32::LetThroughFromLowerPrograms(window.window(), message)) << message;
    }
}

}  // namespace
}  // namespace hushpane
