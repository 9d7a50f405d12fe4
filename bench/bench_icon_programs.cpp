// bench_icon_programs.exe: one program of the many whose notification icons
// shell_drawn_tray_bench.exe hides, as a user's tray programs keep them: several top-level
// windows that are never shown, and one message-only window that holds every icon. The bench
// starts it under as many file names as it wants programs, since the shell's list tells its
// programs apart by their executable's file name.
//
//   bench_icon_programs.exe TOP_LEVEL_WINDOWS ICONS
//
// The icons are numbered 1 to ICONS. The program takes them out again and ends when its main
// thread is sent WM_QUIT.
#include <windows.h>

#include <shellapi.h>

#include <cwchar>
#include <memory>
#include <vector>

#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace {

using hushpane::win32::MessageWindow;

constexpr int kUsageExitCode = 2;
constexpr int kWindowFailedExitCode = 1;
constexpr int kMostWindows = 100;
constexpr int kMostIcons = 100;
constexpr wchar_t kTopLevelClass[] = L"HushpaneBenchIconProgram";
constexpr wchar_t kMessageOnlyClass[] = L"HushpaneBenchIconProgramMessages";
// The shell may still be starting with the first of us: its refusals are retried for a while.
constexpr int kAddAttempts = 200;
constexpr DWORD kAddRetryMs = 50;
// What the shell would send about an icon; nothing here answers it.
constexpr UINT kIconCallback = WM_APP + 1;

// One icon of the message-only window, taken out again when the object goes.
class TrayIcon {
  public:
    TrayIcon(HWND owner, UINT id) {
        data_.cbSize = sizeof(data_);
        data_.hWnd = owner;
        data_.uID = id;
        data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
        data_.uCallbackMessage = kIconCallback;
        // A shared system icon: nothing to destroy.
        data_.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
        std::swprintf(data_.szTip, ARRAYSIZE(data_.szTip), L"Hushpane bench icon %u", id);
    }
    ~TrayIcon() {
        if (added_) Shell_NotifyIconW(NIM_DELETE, &data_);
    }
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    bool Add() {
        for (int attempt = 0; attempt < kAddAttempts && !added_; ++attempt) {
            added_ = Shell_NotifyIconW(NIM_ADD, &data_) != FALSE;
            if (!added_) Sleep(kAddRetryMs);
        }
        return added_;
    }

  private:
    NOTIFYICONDATAW data_{};
    bool added_ = false;
};

int ParseCount(const wchar_t* text, int most) {
    const int count = static_cast<int>(std::wcstol(text, nullptr, 10));
    return count >= 0 && count <= most ? count : -1;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    int argumentCount = 0;
    const hushpane::win32::UniqueLocalMemory<LPWSTR*> arguments(
        CommandLineToArgvW(GetCommandLineW(), &argumentCount));
    if (!arguments || argumentCount != 3) return kUsageExitCode;
    const int topLevelCount = ParseCount(arguments.get()[1], kMostWindows);
    const int iconCount = ParseCount(arguments.get()[2], kMostIcons);
    if (topLevelCount < 0 || iconCount < 0) return kUsageExitCode;

    // Declared before the icons, so that the icons go first: the shell finds an icon by its
    // window.
    std::vector<std::unique_ptr<MessageWindow>> topLevel;
    for (int i = 0; i < topLevelCount; ++i) {
        auto& window = topLevel.emplace_back(std::make_unique<MessageWindow>());
        if (!window->Create({kTopLevelClass, instance, COLOR_WINDOW}, L"bench_icon_programs",
                            {0, WS_OVERLAPPEDWINDOW, 0, 0, 0, 0})) {
            return kWindowFailedExitCode;
        }
    }
    MessageWindow messageOnly;
    if (!messageOnly.Create({kMessageOnlyClass, instance, COLOR_WINDOW}, L"",
                            {0, 0, 0, 0, 0, 0, HWND_MESSAGE})) {
        return kWindowFailedExitCode;
    }
    std::vector<std::unique_ptr<TrayIcon>> icons;
    for (int id = 1; id <= iconCount; ++id) {
        // One the shell never took is missing from the bench's count, which says so.
        icons.emplace_back(std::make_unique<TrayIcon>(messageOnly.Window(), id))->Add();
    }

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
