// What a hide press costs in the notification area of a taskbar that draws its icons itself
// (Windows 11; Wine's virtual desktop), beside the floor: the same hide requests sent straight
// to the shell by a program that already knows the window holding each icon. The icons are
// those of ten programs, each bench_icon_programs.exe under a file name of its own, each with
// several top-level windows and a message-only window that holds its icons, as a user's tray
// programs keep them. Windows 11 lists the icons it has seen under HKCU; Wine does not, so this
// writes those entries as Windows 11 would, and takes them out again at the end.
//
// The first press of a run knows no icon's window and asks the shell about the programs'
// windows one by one; a later press takes last time's windows. Prints figures and ratios only.
#include <windows.h>

#include <shellapi.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "harness/Paths.h"
#include "hiding/ClearedScreens.h"
#include "hiding/TrayHider.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/NotifyIconSize.h"
#include "platform/win32/Owners.h"
#include "platform/win32/Win32BackgroundWorker.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32NotificationArea.h"
#include "platform/win32/Win32Ticker.h"
#include "platform/win32/Win32WindowManager.h"
#include "tests/e2e/programs/NotifyIconEntry.h"

namespace {

using Clock = std::chrono::steady_clock;
using hushpane::win32::UniqueHandle;
using hushpane::win32::UniqueRegistryKey;

constexpr int kPrograms = 10;
constexpr int kTopLevelWindowsPerProgram = 5;
constexpr int kIconsPerProgram = 2;
constexpr int kIcons = kPrograms * kIconsPerProgram;
constexpr int kRounds = 7;
// Presses after the first in each round, on the same hider: the finder remembers by then.
constexpr int kLaterPresses = 4;
constexpr double kGoalRatio = 1.2;

// The presses are timed to their end, however long the shell takes.
constexpr std::uint32_t kNoLimitMs = 600000;
constexpr DWORD kReadyTimeoutMs = 30000;
constexpr DWORD kPollMs = 50;
constexpr DWORD kQuitTimeoutMs = 5000;

constexpr wchar_t kIconProgramFile[] = L"bench_icon_programs.exe";
constexpr wchar_t kCopyNameFormat[] = L"bench_icons_%02d.exe";
using hushpane::notifyicons::kListKey;
// The entries' names: decimal numbers, as the shell names them, far from those the end-to-end
// tests write.
constexpr std::uint64_t kEntryNameBase = 9307213449276504000ull;
constexpr DWORD kPromoted = 1;

constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
constexpr wchar_t kTrayNotifyClass[] = L"TrayNotifyWnd";

struct KnownIcon {
    HWND window = nullptr;
    UINT uid = 0;
};

// bench_icon_programs.exe copied under one file name per program, into a folder of this run's
// that goes, copies and all, with the object.
class ProgramCopies {
  public:
    ProgramCopies() {
        wchar_t temp[MAX_PATH] = {};
        GetTempPathW(MAX_PATH, temp);
        folder_ = std::wstring(temp) + L"hushpane-shell-drawn-bench-" +
                  std::to_wstring(GetCurrentProcessId()) + L"\\";
        if (!CreateDirectoryW(folder_.c_str(), nullptr)) return;
        const std::wstring original = (hushpane::e2e::OwnFolder() / kIconProgramFile).wstring();
        for (int program = 1; program <= kPrograms; ++program) {
            wchar_t name[MAX_PATH] = {};
            std::swprintf(name, MAX_PATH, kCopyNameFormat, program);
            const std::wstring copy = folder_ + name;
            if (!CopyFileW(original.c_str(), copy.c_str(), TRUE)) return;
            paths_.push_back(copy);
        }
    }
    ~ProgramCopies() {
        for (const std::wstring& path : paths_) DeleteFileW(path.c_str());
        RemoveDirectoryW(folder_.c_str());
    }
    ProgramCopies(const ProgramCopies&) = delete;
    ProgramCopies& operator=(const ProgramCopies&) = delete;

    // One full path per program; fewer when a copy failed.
    const std::vector<std::wstring>& paths() const { return paths_; }

  private:
    std::wstring folder_;
    std::vector<std::wstring> paths_;
};

// The shell's list of icons, as Windows 11 writes it: one entry per icon, naming its program's
// full path, its number, its first tooltip, and that it is shown on the taskbar rather than in
// the overflow. Taken out again when the object goes, with the list itself if this made it.
class NotifyIconEntries {
  public:
    explicit NotifyIconEntries(const std::vector<std::wstring>& programs) {
        HKEY opened = nullptr;
        DWORD disposition = 0;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, kListKey, 0, nullptr, 0, KEY_CREATE_SUB_KEY, nullptr,
                            &opened, &disposition) != ERROR_SUCCESS) {
            return;
        }
        const UniqueRegistryKey list(opened);
        madeList_ = disposition == REG_CREATED_NEW_KEY;
        std::uint64_t name = kEntryNameBase;
        for (std::size_t program = 0; program < programs.size(); ++program) {
            for (UINT uid = 1; uid <= kIconsPerProgram; ++uid) {
                const std::wstring entry = std::to_wstring(++name);
                const std::wstring tooltip = L"Hushpane bench icon " + std::to_wstring(uid) +
                                             L" of program " + std::to_wstring(program + 1);
                if (Write(entry, programs[program], uid, tooltip)) ++written_;
            }
        }
    }
    ~NotifyIconEntries() {
        for (const std::wstring& entry : entries_) RegDeleteKeyW(HKEY_CURRENT_USER, entry.c_str());
        // Refused while the list holds entries of others, which are not ours to take.
        if (madeList_) RegDeleteKeyW(HKEY_CURRENT_USER, kListKey);
    }
    NotifyIconEntries(const NotifyIconEntries&) = delete;
    NotifyIconEntries& operator=(const NotifyIconEntries&) = delete;

    int written() const { return written_; }

  private:
    bool Write(const std::wstring& name, const std::wstring& program, UINT uid,
               const std::wstring& tooltip) {
        entries_.push_back(std::wstring(kListKey) + L"\\" + name);
        return hushpane::notifyicons::WriteNotifyIconEntry(name,
                                                           {program, uid, tooltip, kPromoted});
    }

    std::vector<std::wstring> entries_;
    bool madeList_ = false;
    int written_ = 0;
};

// The running programs, each told to end when this goes, and ended if it does not.
class IconPrograms {
  public:
    explicit IconPrograms(const std::vector<std::wstring>& paths) {
        for (const std::wstring& path : paths) {
            std::wstring commandLine = L"\"" + path + L"\" " +
                                       std::to_wstring(kTopLevelWindowsPerProgram) + L" " +
                                       std::to_wstring(kIconsPerProgram);
            STARTUPINFOW startup{};
            startup.cb = sizeof(startup);
            PROCESS_INFORMATION info{};
            if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                nullptr, nullptr, &startup, &info)) {
                continue;
            }
            CloseHandle(info.hThread);
            programs_.push_back({UniqueHandle(info.hProcess), info.dwProcessId, info.dwThreadId});
        }
    }
    ~IconPrograms() {
        // Its loop ends on WM_QUIT, and its icons go with it.
        for (const Program& program : programs_) {
            PostThreadMessageW(program.threadId, WM_QUIT, 0, 0);
        }
        for (const Program& program : programs_) {
            if (WaitForSingleObject(program.process.get(), kQuitTimeoutMs) == WAIT_OBJECT_0) {
                continue;
            }
            TerminateProcess(program.process.get(), 0);
            WaitForSingleObject(program.process.get(), INFINITE);
        }
    }
    IconPrograms(const IconPrograms&) = delete;
    IconPrograms& operator=(const IconPrograms&) = delete;

    int count() const { return static_cast<int>(programs_.size()); }

    // Every program's icons with the window the shell holds each by, once all are there; empty
    // when one did not come within the time.
    std::vector<KnownIcon> WaitForIcons() const {
        for (DWORD waited = 0; waited < kReadyTimeoutMs; waited += kPollMs) {
            std::vector<KnownIcon> icons;
            for (const Program& program : programs_) {
                for (UINT uid = 1; uid <= kIconsPerProgram; ++uid) {
                    if (const HWND holder = FindHolder(program.processId, uid)) {
                        icons.push_back({holder, uid});
                    }
                }
            }
            if (icons.size() == programs_.size() * kIconsPerProgram) return icons;
            Sleep(kPollMs);
        }
        return {};
    }

  private:
    struct Program {
        UniqueHandle process;
        DWORD processId;
        DWORD threadId;
    };

    // The windows of one process that may hold an icon: its top-level and message-only ones.
    struct Search {
        DWORD processId;
        std::vector<HWND> found;
    };

    static BOOL CALLBACK Note(HWND window, LPARAM context) {
        auto* search = reinterpret_cast<Search*>(context);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        if (owner == search->processId) search->found.push_back(window);
        return TRUE;
    }

    static std::vector<HWND> WindowsOf(DWORD processId) {
        Search search{processId, {}};
        EnumWindows(&Note, reinterpret_cast<LPARAM>(&search));
        for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr);
             window != nullptr; window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
            Note(window, reinterpret_cast<LPARAM>(&search));
        }
        return search.found;
    }

    static HWND FindHolder(DWORD processId, UINT uid);

    std::vector<Program> programs_;
};

// The hide or show request as the hider makes it, and the question that changes nothing: a
// modify naming no field succeeds only for an icon the shell holds.
NOTIFYICONDATAW Naming(HWND window, UINT uid) {
    NOTIFYICONDATAW data{};
    data.cbSize = hushpane::win32::NotifyIconDataSizeForRunningShell();
    data.hWnd = window;
    data.uID = uid;
    return data;
}

bool Holds(HWND window, UINT uid) {
    NOTIFYICONDATAW data = Naming(window, uid);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

bool SetHidden(NOTIFYICONDATAW& data, bool hidden) {
    data.uFlags = NIF_STATE;
    data.dwStateMask = NIS_HIDDEN;
    data.dwState = hidden ? NIS_HIDDEN : 0;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

HWND IconPrograms::FindHolder(DWORD processId, UINT uid) {
    for (const HWND window : WindowsOf(processId)) {
        if (Holds(window, uid)) return window;
    }
    return nullptr;
}

// The 20 hide requests with nothing in between, the requests made ready beforehand; then the
// icons are shown again, untimed. accepted: how many hides the shell took.
double BareHideSeconds(const std::vector<KnownIcon>& icons, int& accepted) {
    std::vector<NOTIFYICONDATAW> requests;
    for (const KnownIcon& icon : icons) requests.push_back(Naming(icon.window, icon.uid));
    accepted = 0;
    const auto start = Clock::now();
    for (NOTIFYICONDATAW& request : requests) accepted += SetHidden(request, true) ? 1 : 0;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (NOTIFYICONDATAW& request : requests) SetHidden(request, false);
    return seconds;
}

// Whether the press took every icon from the window that holds it, each once, and nothing else:
// an icon the shell refused to hide is not kept in the screen.
bool TookAll(const hushpane::ClearedScreen& screen, const std::vector<KnownIcon>& icons) {
    if (screen.trayIcons.size() != icons.size()) return false;
    return std::all_of(icons.begin(), icons.end(), [&](const KnownIcon& icon) {
        return std::any_of(screen.trayIcons.begin(), screen.trayIcons.end(),
                           [&](const hushpane::RecordedTrayIcon& taken) {
                               return taken.window.handle ==
                                          hushpane::win32::FromHwnd(icon.window) &&
                                      taken.uid == icon.uid;
                           });
    });
}

struct Samples {
    std::vector<double> first;
    std::vector<double> later;
    std::vector<double> floor;
    // Presses, and bare passes, that did not take all the icons.
    int pressesShort = 0;
    int floorsShort = 0;
};

// A fresh hider, as at start-up: its first press knows no icon's window, the later ones take
// what it found. Each press is shown back before the next.
void TimePresses(hushpane::win32::Win32BackgroundWorker& worker,
                 const std::vector<KnownIcon>& icons, Samples& samples) {
    hushpane::win32::Win32WindowManager windows;
    hushpane::win32::Win32NotificationArea area;
    hushpane::win32::Win32MessageBoxes boxes;
    hushpane::ClearedScreens screens;
    hushpane::win32::Win32Tickers tickers;
    hushpane::TrayHider hider(windows, area, boxes, worker, tickers, screens, "Hushpane", [] {});
    hider.FindTrayWindows();
    for (int press = 0; press <= kLaterPresses; ++press) {
        const auto start = Clock::now();
        // Listed, recorded and hidden on the program's own worker thread, timed until it has
        // ended.
        hushpane::ClearedScreen& screen = screens.Clear();
        hider.HideTrayButtons(screen);
        worker.Finish(kNoLimitMs);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        (press == 0 ? samples.first : samples.later).push_back(seconds);
        if (!TookAll(screen, icons)) ++samples.pressesShort;
        hider.ShowTrayButtons(*screens.StartShow());
        worker.Finish(kNoLimitMs);
        screens.EndThoseBack();
    }
}

double Best(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintRow(const char* name, const std::vector<double>& values, const Samples& samples) {
    const double best = Best(values);
    const double median = Median(values);
    std::printf("%-42s %3d %9.3f %9.3f %9.2f %8.2fx %8.2fx\n", name,
                static_cast<int>(values.size()), best * 1e3, median * 1e3, best * 1e6 / kIcons,
                best / Best(samples.floor), median / Median(samples.floor));
}

// The taskbar whose notification area the hider will use, described; false when there is none
// or it is the classic one, which this does not measure.
bool DescribeTaskbar() {
    HWND taskbar = nullptr;
    for (DWORD waited = 0; waited < kReadyTimeoutMs && taskbar == nullptr; waited += kPollMs) {
        taskbar = FindWindowW(kTaskbarClass, nullptr);
        if (taskbar == nullptr) Sleep(kPollMs);
    }
    if (taskbar == nullptr) {
        std::printf("no taskbar (Shell_TrayWnd) came up: run inside a Wine virtual desktop\n");
        return false;
    }
    if (FindWindowExW(taskbar, nullptr, kTrayNotifyClass, nullptr) != nullptr) {
        std::printf("the taskbar has a classic notification area: tray_pass_bench measures it\n");
        return false;
    }
    RECT bounds{};
    GetWindowRect(taskbar, &bounds);
    const bool visible = IsWindowVisible(taskbar) != FALSE;
    std::printf(
        "taskbar: Shell_TrayWnd without a classic notification area, %s, at %ld,%ld %ldx%ld\n",
        visible ? "visible" : "not visible", bounds.left, bounds.top, bounds.right - bounds.left,
        bounds.bottom - bounds.top);
    // Wine's explorer keeps its icons in a hidden window on a desktop that has no taskbar: the
    // route is the same, but no taskbar draws them.
    if (!visible) {
        std::printf(
            "warning: no taskbar draws the icons; under Wine run inside "
            "explorer /desktop=shell,WxH\n");
    }
    return true;
}

}  // namespace

int main() {
    if (!DescribeTaskbar()) return 1;
    const ProgramCopies copies;
    if (copies.paths().size() != kPrograms) {
        std::printf("could not copy %ls under %d names\n", kIconProgramFile, kPrograms);
        return 1;
    }
    const NotifyIconEntries entries(copies.paths());
    if (entries.written() != kIcons) {
        std::printf("could not write the shell's list of icons under HKCU\\%ls\n", kListKey);
        return 1;
    }
    const IconPrograms programs(copies.paths());
    const std::vector<KnownIcon> icons = programs.WaitForIcons();
    if (programs.count() != kPrograms || icons.size() != kIcons) {
        std::printf("the %d icons of %d programs did not come up\n", kIcons, kPrograms);
        return 1;
    }

    // One worker for the run, as the program has: the first press pays for the finder's
    // search, not for the worker's thread.
    hushpane::win32::Win32BackgroundWorker worker;
    worker.Run([] {}, [] {});
    worker.Finish(kNoLimitMs);
    Samples samples;
    for (int round = 0; round < kRounds; ++round) {
        int accepted = 0;
        samples.floor.push_back(BareHideSeconds(icons, accepted));
        if (accepted != kIcons) ++samples.floorsShort;
        TimePresses(worker, icons, samples);
        samples.floor.push_back(BareHideSeconds(icons, accepted));
        if (accepted != kIcons) ++samples.floorsShort;
    }

    std::printf(
        "Hide press over %d notification icons of %d programs on a taskbar that draws them "
        "itself\n(each program: %d top-level windows and a message-only window holding its %d "
        "icons);\n%d rounds, the icons shown again after every press\n",
        kIcons, kPrograms, kTopLevelWindowsPerProgram, kIconsPerProgram, kRounds);
    std::printf("%-42s %3s %9s %9s %9s %9s %9s\n", "", "n", "best ms", "median ms", "us/icon",
                "best/fl", "median/fl");
    PrintRow("floor: bare hide requests, windows known", samples.floor, samples);
    PrintRow("first press (no window known yet)", samples.first, samples);
    PrintRow("later press (windows remembered)", samples.later, samples);
    std::printf(
        "goal (not asserted): a later press at most %.1fx the floor; now %.2fx (best), "
        "%.2fx (median)\n",
        kGoalRatio, Best(samples.later) / Best(samples.floor),
        Median(samples.later) / Median(samples.floor));
    if (samples.pressesShort != 0) {
        std::printf("warning: %d of %d presses did not hide all %d icons\n", samples.pressesShort,
                    static_cast<int>(samples.first.size() + samples.later.size()), kIcons);
    }
    if (samples.floorsShort != 0) {
        std::printf("warning: the shell refused hide requests in %d of %d bare passes\n",
                    samples.floorsShort, static_cast<int>(samples.floor.size()));
    }
    return 0;
}
