#pragma once

#include <string>

// What press_bench_windows.exe puts on the desktop and how the programs that start it steer it.
namespace hushpane::bench {

inline constexpr wchar_t kBenchWindowsProgramFile[] = L"press_bench_windows.exe";
inline constexpr wchar_t kBenchWindowClass[] = L"HushpaneBenchWindow";
inline constexpr wchar_t kBenchWindowTitle[] = L"Bench window ";
inline constexpr wchar_t kHungWindowTitle[] = L"Bench window on a hung thread";

// "press_bench_windows.exe COUNT [--hung]": COUNT titled windows on the main thread, and with
// --hung one more on a thread that stops taking messages once its window is up.
inline constexpr wchar_t kHungOption[] = L"--hung";

// Manual-reset events the program creates before its first window, named after its process id
// so that runs side by side never share one. Setting "release" lets the hung thread take its
// messages again; the program sets "caught up" once that thread has taken every message that
// queued up for it meanwhile; setting "quit" ends the program.
inline std::wstring ReleaseEventName(unsigned long processId) {
    return L"HushpaneBenchWindows.release." + std::to_wstring(processId);
}
inline std::wstring CaughtUpEventName(unsigned long processId) {
    return L"HushpaneBenchWindows.caughtup." + std::to_wstring(processId);
}
inline std::wstring QuitEventName(unsigned long processId) {
    return L"HushpaneBenchWindows.quit." + std::to_wstring(processId);
}

inline constexpr int kUsageExitCode = 2;

}  // namespace hushpane::bench
