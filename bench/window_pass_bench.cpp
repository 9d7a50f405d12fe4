// What a hide pass plus the show pass cost per window, beside the floor: a bare loop of the
// same Windows calls on the same windows in the same run. Prints figures and ratios only.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "hiding/ClearedScreen.h"
#include "hiding/WindowHider.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Kernel.h"
#include "platform/win32/Win32Ticker.h"
#include "platform/win32/Win32WindowManager.h"

namespace {

using Clock = std::chrono::steady_clock;

// Owns its windows: the destructor must run on the thread that created them, since DestroyWindow
// refuses windows of another thread.
class BenchWindows {
  public:
    explicit BenchWindows(int count) {
        for (int i = 0; i < count; ++i) {
            const std::string title = "Bench window " + std::to_string(i);
            // "Static" is a system class, so nothing needs registering. The offsets wrap to keep
            // large counts near the corner: window 450 lands at x 70, y 170.
            windows_.push_back(CreateWindowExA(
                0, "Static", title.c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20 + i % 400,
                20 + i % 300, 160, 90, nullptr, nullptr, nullptr, nullptr));
        }
    }
    ~BenchWindows() {
        for (HWND window : windows_) DestroyWindow(window);
    }
    BenchWindows(const BenchWindows&) = delete;
    BenchWindows& operator=(const BenchWindows&) = delete;

  private:
    std::vector<HWND> windows_;
};

// Runs once per top-level window of the whole desktop, not just the bench's own. TRUE keeps the
// enumeration going, also after a skipped window.
BOOL CALLBACK BareHide(HWND window, LPARAM hidden) {
    char title[256];
    if (!IsWindow(window) || !IsWindowVisible(window)) return TRUE;
    if (GetWindowTextA(window, title, 255) == 0) return TRUE;
    if (lstrcmpA(title, "Program Manager") == 0) return TRUE;
    // Only windows hidden here are recorded, so the show loop never reveals one that was already
    // hidden.
    reinterpret_cast<std::vector<HWND>*>(hidden)->push_back(window);
    ShowWindow(window, SW_HIDE);
    return TRUE;
}

double BarePassSeconds() {
    std::vector<HWND> hidden;
    const auto start = Clock::now();
    EnumWindows(BareHide, reinterpret_cast<LPARAM>(&hidden));
    for (HWND window : hidden) {
        // A window of another program may have gone since the hide.
        if (IsWindow(window)) ShowWindow(window, SW_SHOW);
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double HiderPassSeconds() {
    hushpane::win32::Win32WindowManager windows;
    hushpane::win32::Win32Kernel kernel;
    hushpane::win32::Win32Clock clock;
    hushpane::win32::Win32Tickers tickers;
    hushpane::ClearedScreen screen;
    hushpane::WindowHider hider(
        windows, kernel, clock, tickers, [] {}, [] {});
    // The clock starts after the objects are built, so only the two passes count. The hide fills
    // the screen that the show then reads, so their order is fixed.
    const auto start = Clock::now();
    hider.HideWindows(screen, false);
    hider.ShowWindows(screen);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
    constexpr int kRounds = 5;
    std::printf("Hide pass + show pass over N top-level windows (best of %d rounds)\n", kRounds);
    std::printf("%6s %16s %16s %8s\n", "N", "hider us/window", "floor us/window", "ratio");
    for (const int count : {10, 100, 1000}) {
        // Destroyed at the end of each turn, so the 100 windows do not add to the earlier 10.
        BenchWindows windows(count);
        // Far above any real round in seconds, so the first round replaces it.
        double hider = 1e9;
        double floor = 1e9;
        for (int round = 0; round < kRounds; ++round) {
            floor = std::min(floor, BarePassSeconds());
            hider = std::min(hider, HiderPassSeconds());
        }
        // Seconds become microseconds per window: 0.002 s over 100 windows prints as 20.00.
        std::printf("%6d %16.2f %16.2f %8.2f\n", count, hider * 1e6 / count, floor * 1e6 / count,
                    hider / floor);
    }
    return 0;
}
