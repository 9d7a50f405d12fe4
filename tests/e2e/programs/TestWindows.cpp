// e2e_windows.exe: opens top-level windows as the command line asks and keeps them until it is
// closed or killed, so a test can put windows of every kind the hiding cares about on the
// desktop.
//
//   e2e_windows.exe --visible=TITLE --hidden=TITLE ...   (TITLE may be empty)
#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace {

using hushpane::win32::MessageWindow;

constexpr wchar_t kWindowClass[] = L"HushpaneE2EWindow";
constexpr wchar_t kVisibleOption[] = L"--visible=";
constexpr wchar_t kHiddenOption[] = L"--hidden=";
// Stacked down the right-hand side of a 1280x800 desktop, where Wine's own programs do not
// open, so that a screenshot shows each of them.
constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 180;
constexpr int kWindowX = 960;
constexpr int kFirstWindowY = 10;
constexpr int kWindowStep = 190;
constexpr int kUsageExitCode = 2;

int openWindows = 0;

// The program ends when the last of these has closed.
class TestWindow : public MessageWindow {
  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_DESTROY && --openWindows == 0) PostQuitMessage(0);
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }
};

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool OpenWindow(TestWindow& testWindow, HINSTANCE instance, const std::wstring& title,
                bool visible) {
    const HWND window =
        testWindow.Create({kWindowClass, instance, COLOR_WINDOW}, title.c_str(),
                          {0, WS_OVERLAPPEDWINDOW, kWindowX,
                           kFirstWindowY + kWindowStep * openWindows, kWindowWidth, kWindowHeight});
    if (window == nullptr) return false;
    ++openWindows;
    if (visible) ShowWindow(window, SW_SHOWNOACTIVATE);
    return true;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int count = 0;
    const hushpane::win32::UniqueLocalMemory<LPWSTR*> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count));
    if (!arguments) return 1;
    std::vector<std::unique_ptr<TestWindow>> windows;
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments.get()[i];
        const bool visible = StartsWith(argument, kVisibleOption);
        if (!visible && !StartsWith(argument, kHiddenOption)) return kUsageExitCode;
        const std::size_t prefixLength =
            visible ? std::size(kVisibleOption) - 1 : std::size(kHiddenOption) - 1;
        windows.push_back(std::make_unique<TestWindow>());
        if (!OpenWindow(*windows.back(), instance, argument.substr(prefixLength), visible)) {
            return 1;
        }
    }
    if (openWindows == 0) return kUsageExitCode;

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
