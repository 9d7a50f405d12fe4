#include "harness/FocusSettling.h"

#include <windows.h>

#include "harness/Wait.h"

namespace hushpane::e2e {
namespace {

// How long the foreground window must stay the same before the desktop counts as settled.
constexpr milliseconds kFocusSettlePeriod{1000};

}  // namespace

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
