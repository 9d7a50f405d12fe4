// press_bench_windows.exe: titled top-level windows for the press benchmark and the soak run,
// owned by a program other than the one that measures them, as a user's windows are. With
// --hung, one more window belongs to a thread that stops taking messages, like a program that
// hangs; the thread takes them again once the "release" event is set.
#include <windows.h>

#include <shellapi.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BenchWindowsFacts.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace {

using namespace hushpane::bench;
using hushpane::win32::MessageWindow;
using hushpane::win32::UniqueHandle;

// Small windows tiled over a 1280x800 desktop, so that many fit side by side.
constexpr int kWindowWidth = 160;
constexpr int kWindowHeight = 90;
constexpr int kColumns = 7;
constexpr int kRows = 8;
constexpr int kCascadeStep = 12;
constexpr int kMaxWindows = 10000;

HWND OpenWindow(MessageWindow& benchWindow, const std::wstring& title, int index) {
    const int cell = index % (kColumns * kRows);
    const int x =
        (cell % kColumns) * (kWindowWidth + 10) + (index / (kColumns * kRows)) * kCascadeStep;
    const int y = (cell / kColumns) * (kWindowHeight + 5);
    const HWND window = benchWindow.Create(
        {kBenchWindowClass, GetModuleHandleW(nullptr), COLOR_WINDOW}, title.c_str(),
        {0, WS_OVERLAPPEDWINDOW, x, y, kWindowWidth, kWindowHeight});
    // Not activated: the benchmark's key presses must not depend on which window has focus.
    if (window != nullptr) ShowWindow(window, SW_SHOWNOACTIVATE);
    return window;
}

void PumpPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// Opens its window, then blocks without taking messages until released: whatever another
// program sends it waits, whatever is posted to it queues up. Once released it takes what
// queued up, says so through caughtUp, and then takes its messages until told to quit.
void RunHungThread(HANDLE release, HANDLE caughtUp, int index, std::atomic<DWORD>* queueOwner) {
    MessageWindow window;
    if (OpenWindow(window, kHungWindowTitle, index) == nullptr) return;
    // Its window gave it a message queue, so the quit message can reach it from now on.
    *queueOwner = GetCurrentThreadId();
    WaitForSingleObject(release, INFINITE);
    // Until now its window still looks as it did when the thread stopped, whatever was asked of
    // it meanwhile; only from here on does it show what the last request left.
    PumpPendingMessages();
    SetEvent(caughtUp);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int argumentCount = 0;
    const hushpane::win32::UniqueLocalMemory<LPWSTR*> arguments(
        CommandLineToArgvW(GetCommandLineW(), &argumentCount));
    if (!arguments || argumentCount < 2) return kUsageExitCode;
    const int count = _wtoi(arguments.get()[1]);
    const bool withHungWindow =
        argumentCount == 3 && std::wstring(arguments.get()[2]) == kHungOption;
    if (count < 1 || count > kMaxWindows || (argumentCount == 3 && !withHungWindow)) {
        return kUsageExitCode;
    }

    const DWORD ownId = GetCurrentProcessId();
    const UniqueHandle release(CreateEventW(nullptr, TRUE, FALSE, ReleaseEventName(ownId).c_str()));
    const UniqueHandle caughtUp(
        CreateEventW(nullptr, TRUE, FALSE, CaughtUpEventName(ownId).c_str()));
    const UniqueHandle quit(CreateEventW(nullptr, TRUE, FALSE, QuitEventName(ownId).c_str()));
    if (!release || !caughtUp || !quit) return 1;

    std::vector<std::unique_ptr<MessageWindow>> windows;
    for (int i = 0; i < count; ++i) {
        windows.push_back(std::make_unique<MessageWindow>());
        if (OpenWindow(*windows.back(), kBenchWindowTitle + std::to_wstring(i + 1), i) == nullptr) {
            return 1;
        }
    }
    std::atomic<DWORD> hungThreadId = 0;
    std::thread hungThread;
    if (withHungWindow) {
        hungThread =
            std::thread(RunHungThread, release.get(), caughtUp.get(), count, &hungThreadId);
    }

    HANDLE quitHandle = quit.get();
    while (MsgWaitForMultipleObjects(1, &quitHandle, FALSE, INFINITE, QS_ALLINPUT) !=
           WAIT_OBJECT_0) {
        PumpPendingMessages();
    }
    if (hungThread.joinable()) {
        // A thread released only now still ends: its quit message waits in its queue.
        SetEvent(release.get());
        if (hungThreadId != 0) PostThreadMessageW(hungThreadId, WM_QUIT, 0, 0);
        hungThread.join();
    }
    return 0;
}
