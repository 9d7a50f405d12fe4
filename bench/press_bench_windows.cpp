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

namespace {

using namespace hushpane::bench;

// Small windows tiled over a 1280x800 desktop, so that many fit side by side.
constexpr int kWindowWidth = 160;
constexpr int kWindowHeight = 90;
constexpr int kColumns = 7;
constexpr int kRows = 8;
constexpr int kCascadeStep = 12;
constexpr int kMaxWindows = 10000;

class Handle {
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() {
        if (handle_ != nullptr) CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

struct LocalFreeDeleter {
    void operator()(LPWSTR* arguments) const { LocalFree(arguments); }
};

HWND OpenWindow(const std::wstring& title, int index) {
    const int cell = index % (kColumns * kRows);
    const int x =
        (cell % kColumns) * (kWindowWidth + 10) + (index / (kColumns * kRows)) * kCascadeStep;
    const int y = (cell / kColumns) * (kWindowHeight + 5);
    const HWND window = CreateWindowExW(0, kBenchWindowClass, title.c_str(), WS_OVERLAPPEDWINDOW, x,
                                        y, kWindowWidth, kWindowHeight, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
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
// program sends it waits, whatever is posted to it queues up. Once released it takes its
// messages until told to quit.
void RunHungThread(HANDLE release, int index, std::atomic<DWORD>* queueOwner) {
    const HWND window = OpenWindow(kHungWindowTitle, index);
    if (window == nullptr) return;
    // Its window gave it a message queue, so the quit message can reach it from now on.
    *queueOwner = GetCurrentThreadId();
    WaitForSingleObject(release, INFINITE);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DestroyWindow(window);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int argumentCount = 0;
    const std::unique_ptr<LPWSTR, LocalFreeDeleter> arguments(
        CommandLineToArgvW(GetCommandLineW(), &argumentCount));
    if (!arguments || argumentCount < 2) return kUsageExitCode;
    const int count = _wtoi(arguments.get()[1]);
    const bool withHungWindow =
        argumentCount == 3 && std::wstring(arguments.get()[2]) == kHungOption;
    if (count < 1 || count > kMaxWindows || (argumentCount == 3 && !withHungWindow)) {
        return kUsageExitCode;
    }

    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kBenchWindowClass;
    if (!RegisterClassW(&windowClass)) return 1;

    const DWORD ownId = GetCurrentProcessId();
    const Handle release(CreateEventW(nullptr, TRUE, FALSE, ReleaseEventName(ownId).c_str()));
    const Handle quit(CreateEventW(nullptr, TRUE, FALSE, QuitEventName(ownId).c_str()));
    if (release.get() == nullptr || quit.get() == nullptr) return 1;

    std::vector<HWND> windows;
    for (int i = 0; i < count; ++i) {
        windows.push_back(OpenWindow(kBenchWindowTitle + std::to_wstring(i + 1), i));
        if (windows.back() == nullptr) return 1;
    }
    std::atomic<DWORD> hungThreadId = 0;
    std::thread hungThread;
    if (withHungWindow) {
        hungThread = std::thread(RunHungThread, release.get(), count, &hungThreadId);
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
    for (HWND window : windows) DestroyWindow(window);
    return 0;
}
