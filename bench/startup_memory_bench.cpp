// Start-up to the icon in the notification area, and the private memory of the running program
// at rest, for Hushpane.exe beside a minimal tray program built the same way. Shell_NotifyIcon
// hands the icon to the window of class "Shell_TrayWnd" as WM_COPYDATA, so this program plays
// that window and notes when each icon arrives. Prints figures and ratios only.
//
// Usage: startup_memory_bench.exe <folder with Hushpane.exe, HushpaneEng.dll and its settings>
#include <windows.h>
// After windows.h, which they need.
#include <psapi.h>
#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace {

using hushpane::win32::MessageWindow;
using hushpane::win32::UniqueHandle;
using Clock = std::chrono::steady_clock;

// Windows' Shell_NotifyIcon sends dwData 1 with a signature and the NIM_ message before the
// icon data; Wine's sends the NIM_ message itself as dwData.
constexpr ULONG_PTR kWindowsNotifyIconCopyData = 1;

bool AddsAnIcon(const COPYDATASTRUCT& data) {
    if (data.dwData == kWindowsNotifyIconCopyData && data.cbData >= 2 * sizeof(DWORD)) {
        return static_cast<const DWORD*>(data.lpData)[1] == NIM_ADD;
    }
    return data.dwData == NIM_ADD;
}
constexpr int kRuns = 7;
// How often the started program's windows are looked at: often enough to see the window that
// Hushpane.exe shows for a moment at start, and to time its hiding to a few milliseconds.
constexpr auto kLookInterval = std::chrono::milliseconds(5);
constexpr DWORD kSettleMilliseconds = 1500;

// The notification area the started programs put their icons into: notes when the first icon
// since Forget arrives.
class TrayWindow : public MessageWindow {
  public:
    // Wine's own shell has a window of the class too: ours must come after it, so that it is
    // the one FindWindow, and with it Shell_NotifyIcon, finds.
    TrayWindow() {
        for (int i = 0; i < 500 && !FindWindowW(L"Shell_TrayWnd", nullptr); ++i) Sleep(10);
        Create({L"Shell_TrayWnd", GetModuleHandleW(nullptr), COLOR_WINDOW}, L"",
               {WS_EX_TOOLWINDOW | WS_EX_TOPMOST, WS_POPUP, 0, 0, 1, 1});
    }

    void Forget() { iconSeen_ = false; }
    bool IconSeen() const { return iconSeen_; }
    Clock::time_point IconArrived() const { return iconArrived_; }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COPYDATA) {
            const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
            if (AddsAnIcon(*data) && !iconSeen_) {
                iconSeen_ = true;
                iconArrived_ = Clock::now();
            }
            return TRUE;
        }
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }

    Clock::time_point iconArrived_;
    bool iconSeen_ = false;
};

struct Measure {
    double iconSeconds = 0;
    // Until the program sits in the notification area with its settings loaded: its window,
    // shown once at start, is hidden again. A program that never shows one is ready with
    // its icon.
    double readySeconds = 0;
    SIZE_T privateBytes = 0;
};

struct VisibleWindowSearch {
    DWORD processId;
    bool found = false;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM search) {
    auto* wanted = reinterpret_cast<VisibleWindowSearch*>(search);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == wanted->processId && IsWindowVisible(window)) wanted->found = true;
    return !wanted->found;
}

bool HasVisibleWindow(DWORD processId) {
    VisibleWindowSearch search{processId};
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Starts the program, pumps our messages until its icon arrives, lets it settle, reads its
// private memory and ends it.
Measure RunOnce(TrayWindow& tray, const std::wstring& program, const std::wstring& folder) {
    tray.Forget();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    const auto start = Clock::now();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &startup, &process)) {
        std::fwprintf(stderr, L"cannot start %ls\n", program.c_str());
        return {};
    }
    const UniqueHandle processHandle(process.hProcess);
    const UniqueHandle threadHandle(process.hThread);
    const auto deadline = start + std::chrono::seconds(30);
    bool shownOnce = false;
    std::optional<Clock::time_point> hiddenAgain;
    Clock::time_point nextLook = start;
    MSG msg;
    while (Clock::now() < deadline && !(tray.IconSeen() && (hiddenAgain || !shownOnce) &&
                                        Clock::now() - start > std::chrono::seconds(3))) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        // Every look at the windows is a round of server calls that the starting program
        // waits behind; looking every millisecond would slow down what is measured.
        if (Clock::now() < nextLook) continue;
        nextLook = Clock::now() + kLookInterval;
        const bool visible = HasVisibleWindow(process.dwProcessId);
        if (visible) shownOnce = true;
        if (shownOnce && !visible && !hiddenAgain) hiddenAgain = Clock::now();
    }
    Measure measure;
    if (!tray.IconSeen()) std::fwprintf(stderr, L"no icon from %ls\n", program.c_str());
    measure.iconSeconds = std::chrono::duration<double>(tray.IconArrived() - start).count();
    measure.readySeconds =
        std::chrono::duration<double>(hiddenAgain.value_or(tray.IconArrived()) - start).count();
    const auto settleEnd = Clock::now() + std::chrono::milliseconds(kSettleMilliseconds);
    while (Clock::now() < settleEnd) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    }
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    if (GetProcessMemoryInfo(process.hProcess,
                             reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                             sizeof(counters))) {
        // The commit charge: what the process holds privately, also where Wine leaves
        // PrivateUsage empty.
        measure.privateBytes = std::max(counters.PrivateUsage, counters.PagefileUsage);
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 5000);
    return measure;
}

Measure Median(std::vector<Measure> runs) {
    std::sort(runs.begin(), runs.end(),
              [](const Measure& a, const Measure& b) { return a.iconSeconds < b.iconSeconds; });
    Measure median = runs[runs.size() / 2];
    std::sort(runs.begin(), runs.end(),
              [](const Measure& a, const Measure& b) { return a.readySeconds < b.readySeconds; });
    median.readySeconds = runs[runs.size() / 2].readySeconds;
    std::sort(runs.begin(), runs.end(),
              [](const Measure& a, const Measure& b) { return a.privateBytes < b.privateBytes; });
    median.privateBytes = runs[runs.size() / 2].privateBytes;
    return median;
}

struct SideBySide {
    Measure hushpane;
    Measure minimal;
};

// The two programs take turns, so that whatever else the machine is doing meanwhile weighs on
// both alike and the ratio stays meaningful on a busy machine.
SideBySide MeasuredInTurns(TrayWindow& tray, const std::wstring& hushpaneFolder,
                           const std::wstring& minimalFolder) {
    std::vector<Measure> hushpane;
    std::vector<Measure> minimal;
    for (int run = 0; run < kRuns; ++run) {
        hushpane.push_back(RunOnce(tray, hushpaneFolder + L"\\Hushpane.exe", hushpaneFolder));
        minimal.push_back(
            RunOnce(tray, minimalFolder + L"minimal_tray_program.exe", minimalFolder));
    }
    return {Median(hushpane), Median(minimal)};
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fwprintf(stderr, L"usage: %ls <folder of Hushpane.exe>\n", argv[0]);
        return 2;
    }
    const std::wstring folder = argv[1];
    wchar_t self[MAX_PATH];
    GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring selfFolder = self;
    selfFolder.resize(selfFolder.find_last_of(L'\\') + 1);

    TrayWindow tray;
    if (FindWindowW(L"Shell_TrayWnd", nullptr) != tray.Window()) {
        std::fprintf(stderr, "another notification area is in the way\n");
        return 1;
    }
    const auto [hushpane, minimal] = MeasuredInTurns(tray, folder, selfFolder);

    std::printf(
        "Start-up to the notification-area icon and to ready, and private memory at rest "
        "(median of %d, the two programs in turns)\n",
        kRuns);
    std::printf("%-22s %10s %10s %14s\n", "program", "icon ms", "ready ms", "private KiB");
    for (const auto& [name, measure] :
         {std::pair{"Hushpane.exe", hushpane}, std::pair{"minimal tray program", minimal}}) {
        std::printf("%-22s %10.1f %10.1f %14llu\n", name, measure.iconSeconds * 1e3,
                    measure.readySeconds * 1e3,
                    static_cast<unsigned long long>(measure.privateBytes / 1024));
    }
    std::printf("%-22s %10.2f %10.2f %14.2f\n", "ratio", hushpane.iconSeconds / minimal.iconSeconds,
                hushpane.readySeconds / minimal.readySeconds,
                static_cast<double>(hushpane.privateBytes) /
                    static_cast<double>(std::max<SIZE_T>(minimal.privateBytes, 1)));
    return 0;
}
