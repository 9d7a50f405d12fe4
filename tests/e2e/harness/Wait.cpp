#include "harness/Wait.h"

#include <windows.h>

namespace hushpane::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Short enough that a wait ends soon after its condition holds; long enough not to compete
// with the program under test for the processor.
constexpr milliseconds kPollInterval{20};

// How long the foreground window must stay the same before the desktop counts as settled.
constexpr milliseconds kFocusSettlePeriod{1000};

}  // namespace

void PumpMessagesFor(milliseconds period) {
    const auto end = Clock::now() + period;
    for (;;) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        const auto now = Clock::now();
        if (now >= end) return;
        // Rounded up: rounded down, the last part of a millisecond would not be waited at all,
        // and a caller that pumps for one millisecond at a time would spin, taking the processor
        // from the programs it waits for.
        const auto left = std::chrono::ceil<milliseconds>(end - now);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count()), QS_ALLINPUT);
    }
}

bool WaitUntil(const std::function<bool()>& condition, milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (condition()) return true;
        if (Clock::now() >= deadline) return false;
        PumpMessagesFor(kPollInterval);
    }
}

bool HoldsFor(const std::function<bool()>& condition, milliseconds period) {
    const auto end = Clock::now() + period;
    for (;;) {
        if (!condition()) return false;
        if (Clock::now() >= end) return true;
        PumpMessagesFor(kPollInterval);
    }
}

bool WaitUntilFocusSettles() {
    HWND foreground = GetForegroundWindow();
    const auto unchanged = [&] {
        const HWND now = GetForegroundWindow();
        const bool same = now == foreground;
        foreground = now;
        return same;
    };
    return WaitUntil([&] { return HoldsFor(unchanged, kFocusSettlePeriod); });
}

}  // namespace hushpane::e2e
