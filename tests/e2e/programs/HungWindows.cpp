// e2e_hung_windows.exe: a program that has stopped responding in one of its windows, as a user
// meets one now and then. One titled window lives on the main thread and keeps answering; the
// other is made on a second thread, which then waits without taking messages until the live
// window is sent the message to recover. From then on both answer.
//
//   e2e_hung_windows.exe --live=TITLE --hung=TITLE
#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <string>

#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace {

using hushpane::win32::MessageWindow;
using hushpane::win32::UniqueHandle;

constexpr wchar_t kWindowClass[] = L"HushpaneE2EHungWindow";
constexpr wchar_t kLiveOption[] = L"--live=";
constexpr wchar_t kHungOption[] = L"--hung=";
// Posted to the live window: the stuck thread may take its messages again.
constexpr UINT kRecoverMessage = WM_APP + 1;
// Left of where e2e_windows.exe stacks its windows, clear of where Wine's own programs open, so
// a screenshot shows each of them.
constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 120;
constexpr int kWindowX = 640;
constexpr int kLiveWindowY = 10;
constexpr int kHungWindowY = 140;
constexpr int kUsageExitCode = 2;

// Set by the live window when it is told to recover; the stuck thread waits on it.
HANDLE recovered = nullptr;

// The window that keeps answering: it lets the stuck thread go on when told to, and closing it
// ends the program.
class LiveWindow : public MessageWindow {
  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kRecoverMessage) {
            SetEvent(recovered);
            return 0;
        }
        if (message == WM_DESTROY) PostQuitMessage(0);
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }
};

HWND OpenWindow(MessageWindow& window, const std::wstring& title, int y) {
    const HWND opened =
        window.Create({kWindowClass, GetModuleHandleW(nullptr), COLOR_WINDOW}, title.c_str(),
                      {0, WS_OVERLAPPEDWINDOW, kWindowX, y, kWindowWidth, kWindowHeight});
    if (opened == nullptr) return nullptr;
    ShowWindow(opened, SW_SHOWNOACTIVATE);
    UpdateWindow(opened);
    return opened;
}

void PumpUntilQuit() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Owns its title, so the main thread may end first.
DWORD WINAPI HungThread(void* ownedTitle) {
    const std::unique_ptr<std::wstring> title(static_cast<std::wstring*>(ownedTitle));
    MessageWindow window;
    if (OpenWindow(window, *title, kHungWindowY) == nullptr) return 1;
    // Whatever showing and painting left queued is handled first, so the window is fully on
    // screen before the thread stops answering.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    WaitForSingleObject(recovered, INFINITE);
    PumpUntilQuit();
    return 0;
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    std::wstring liveTitle;
    std::wstring hungTitle;
    int count = 0;
    const hushpane::win32::UniqueLocalMemory<LPWSTR*> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count));
    if (!arguments) return 1;
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments.get()[i];
        if (StartsWith(argument, kLiveOption)) {
            liveTitle = argument.substr(std::size(kLiveOption) - 1);
        } else if (StartsWith(argument, kHungOption)) {
            hungTitle = argument.substr(std::size(kHungOption) - 1);
        } else {
            return kUsageExitCode;
        }
    }
    if (liveTitle.empty() || hungTitle.empty()) return kUsageExitCode;

    const UniqueHandle recoveredEvent(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    if (!recoveredEvent) return 1;
    recovered = recoveredEvent.get();

    LiveWindow liveWindow;
    if (OpenWindow(liveWindow, liveTitle, kLiveWindowY) == nullptr) return 1;
    // The stuck thread is never joined: closing the live window ends the program, and with it
    // a thread that may still be waiting.
    auto title = std::make_unique<std::wstring>(hungTitle);
    const UniqueHandle thread(CreateThread(nullptr, 0, HungThread, title.get(), 0, nullptr));
    if (!thread) return 1;
    title.release();
    PumpUntilQuit();
    return 0;
}
