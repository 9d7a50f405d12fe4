// What the notification-area hide pass plus the show pass cost per button, beside the floor:
// a bare loop of the same toolbar messages and process reads, on the same toolbar, in the same
// run. The toolbar is tray_shell.exe's, in a process of its own as the shell's would be, so
// every message crosses processes. Prints figures and ratios only.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../tests/tray_shell/TrayShellFacts.h"
#include "harness/Paths.h"
#include "hiding/ClearedScreens.h"
#include "hiding/TrayHider.h"
#include "platform/win32/Owners.h"
#include "platform/win32/Win32BackgroundWorker.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32NotificationArea.h"
#include "platform/win32/Win32Ticker.h"
#include "platform/win32/Win32WindowManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 8;
// The passes are timed to their end, however long the shell takes.
constexpr std::uint32_t kNoLimitMs = 600000;
constexpr DWORD kReadyTimeoutMs = 30000;
constexpr DWORD kPollMs = 50;
constexpr DWORD kAccessRights =
    PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_QUERY_LIMITED_INFORMATION;
constexpr SIZE_T kTextReadBytes = 255;
constexpr char kVolumeGbk[] = "\xD2\xF4\xC1\xBF";
constexpr char kNetworkGbk[] = "\xB1\xBE\xB5\xD8\xC1\xAC\xBD\xD3";

// tray_shell.exe with N plain buttons, ended when this goes.
class TrayShell {
  public:
    explicit TrayShell(int buttons) {
        std::wstring commandLine =
            L"\"" + (hushpane::e2e::OwnFolder() / hushpane::trayshell::kProgramFile).wstring() +
            L"\" " + hushpane::trayshell::kButtonCountOption + std::to_wstring(buttons);
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        PROCESS_INFORMATION info{};
        if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &info)) {
            return;
        }
        process_.reset(info.hProcess);
        thread_.reset(info.hThread);
        processId_ = info.dwProcessId;
    }
    ~TrayShell() {
        if (!process_) return;
        TerminateProcess(process_.get(), 0);
        WaitForSingleObject(process_.get(), INFINITE);
    }
    TrayShell(const TrayShell&) = delete;
    TrayShell& operator=(const TrayShell&) = delete;

    // Its taskbar once FindWindow names it and it reports ready; null on failure.
    HWND WaitForTaskbar() const {
        if (!process_) return nullptr;
        for (DWORD waited = 0; waited < kReadyTimeoutMs; waited += kPollMs) {
            const HWND taskbar = FindWindowW(L"Shell_TrayWnd", nullptr);
            DWORD owner = 0;
            GetWindowThreadProcessId(taskbar, &owner);
            if (owner == processId_ &&
                SendMessageW(taskbar, hushpane::trayshell::kQueryReady, 0, 0) == 1) {
                return taskbar;
            }
            Sleep(kPollMs);
        }
        return nullptr;
    }

  private:
    hushpane::win32::UniqueHandle process_;
    hushpane::win32::UniqueHandle thread_;
    DWORD processId_ = 0;
};

HWND ToolbarOf(HWND taskbar) {
    const HWND notify = FindWindowExA(taskbar, nullptr, "TrayNotifyWnd", nullptr);
    return FindWindowExA(FindWindowExA(notify, nullptr, "SysPager", nullptr), nullptr,
                         "ToolbarWindow32", nullptr);
}

bool Spared(const char* ansi) {
    return std::strncmp(ansi, kVolumeGbk, std::strlen(kVolumeGbk)) == 0 ||
           std::strncmp(ansi, kNetworkGbk, std::strlen(kNetworkGbk)) == 0;
}

// The same Windows calls the hider makes, with no interfaces, texts or lists in between.
double BarePassSeconds(HWND taskbar, HWND toolbar) {
    const auto start = Clock::now();
    // The hider first makes sure the toolbar it found is still there.
    IsWindow(toolbar);
    DWORD processId = 0;
    GetWindowThreadProcessId(toolbar, &processId);
    const HANDLE process = OpenProcess(kAccessRights, FALSE, processId);
    BOOL wow64 = FALSE;
    IsWow64Process(process, &wow64);
    void* record = VirtualAllocEx(process, nullptr, sizeof(TBBUTTON), MEM_COMMIT | MEM_RESERVE,
                                  PAGE_READWRITE);
    std::vector<int> hidden;
    const LRESULT count = SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0);
    for (LRESULT index = 0; index < count; ++index) {
        if (!SendMessageA(toolbar, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(record))) continue;
        TBBUTTON button{};
        SIZE_T read = 0;
        ReadProcessMemory(process, record, &button, sizeof(button), &read);
        if (SendMessageA(toolbar, TB_ISBUTTONHIDDEN, button.idCommand, 0)) continue;
        wchar_t text[kTextReadBytes / 2 + 1] = {};
        ReadProcessMemory(process, reinterpret_cast<const void*>(button.iString), text,
                          kTextReadBytes, &read);
        char ansi[kTextReadBytes + 1] = {};
        WideCharToMultiByte(CP_ACP, 0, text, -1, ansi, sizeof(ansi) - 1, nullptr, nullptr);
        if (Spared(ansi)) continue;
        hidden.push_back(button.idCommand);
        SendMessageA(toolbar, TB_HIDEBUTTON, button.idCommand, 1);
    }
    const HWND notify =
        FindWindowExA(FindWindowA("Shell_TrayWnd", nullptr), nullptr, "TrayNotifyWnd", nullptr);
    const HWND chevron = FindWindowExA(notify, nullptr, "Button", nullptr);
    ShowWindow(chevron, SW_HIDE);
    SendMessageA(taskbar, WM_SIZE, SIZE_RESTORED, 0);
    VirtualFreeEx(process, record, 0, MEM_RELEASE);
    CloseHandle(process);

    for (const int command : hidden) SendMessageA(toolbar, TB_HIDEBUTTON, command, 0);
    ShowWindow(chevron, SW_SHOW);
    SendMessageA(taskbar, WM_SIZE, SIZE_RESTORED, 0);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double HiderPassSeconds() {
    hushpane::win32::Win32WindowManager windows;
    hushpane::win32::Win32NotificationArea area;
    hushpane::win32::Win32MessageBoxes boxes;
    hushpane::ClearedScreens screens;
    hushpane::win32::Win32BackgroundWorker worker;
    hushpane::win32::Win32Tickers tickers;
    hushpane::TrayHider hider(windows, area, boxes, worker, tickers, screens, "Hushpane", [] {});
    hider.FindTrayWindows();
    const auto start = Clock::now();
    // Each pass on the program's own worker thread, timed until it has ended.
    hider.HideTrayButtons(screens.Clear());
    worker.Finish(kNoLimitMs);
    hider.ShowTrayButtons(*screens.StartShow());
    worker.Finish(kNoLimitMs);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    std::printf(
        "Notification-area hide pass + show pass over N buttons of another process's "
        "toolbar (best of %d rounds)\n",
        kRounds);
    std::printf("%6s %16s %16s %8s\n", "N", "hider us/button", "floor us/button", "ratio");
    for (const int count : {10, 100}) {
        const TrayShell shell(count);
        const HWND taskbar = shell.WaitForTaskbar();
        if (!taskbar) {
            std::printf("%6d  tray_shell.exe did not come up\n", count);
            return 1;
        }
        const HWND toolbar = ToolbarOf(taskbar);
        double hider = 1e9;
        double floor = 1e9;
        // Taking turns at going first, so neither always meets a toolbar just repainted.
        for (int round = 0; round < kRounds; ++round) {
            if (round % 2 == 0) floor = std::min(floor, BarePassSeconds(taskbar, toolbar));
            hider = std::min(hider, HiderPassSeconds());
            if (round % 2 == 1) floor = std::min(floor, BarePassSeconds(taskbar, toolbar));
        }
        std::printf("%6d %16.2f %16.2f %8.2f\n", count, hider * 1e6 / count, floor * 1e6 / count,
                    hider / floor);
    }
    return 0;
}
