#include "hooklib/HookProcs.h"

#include <cstdint>

#include "hooklib/InputClassifier.h"
#include "hooklib/InputCodes.h"
#include "hooklib/NotifyTarget.h"
#include "platform/VirtualKeys.h"

namespace hushpane::hooklib {

static_assert(kKeyDownMessage == WM_KEYDOWN && kKeyUpMessage == WM_KEYUP);
static_assert(kSysKeyDownMessage == WM_SYSKEYDOWN && kSysKeyUpMessage == WM_SYSKEYUP);
static_assert(kMiddleButtonDownMessage == WM_MBUTTONDOWN &&
              kLeftButtonDownMessage == WM_LBUTTONDOWN);
static_assert(kRightButtonDownMessage == WM_RBUTTONDOWN && kXButtonDownMessage == WM_XBUTTONDOWN);
static_assert(kVkShift == VK_SHIFT && kVkControl == VK_CONTROL && kVkMenu == VK_MENU);
static_assert(kVkLeftShift == VK_LSHIFT && kVkRightShift == VK_RSHIFT);
static_assert(kVkLeftControl == VK_LCONTROL && kVkRightControl == VK_RCONTROL);
static_assert(kVkLeftMenu == VK_LMENU && kVkRightMenu == VK_RMENU);

namespace {

constexpr SHORT kAsyncKeyDownBit = static_cast<SHORT>(0x8000);

// Only the hook thread touches it: both hooks were installed by that thread, so Windows calls
// both procedures on it, one at a time.
InputClassifier g_classifier;

// Inside a low-level hook the async state is the state from before the hooked event, on
// Windows (documented) and on Wine 8 (checked: the first press of a key reads "up", its
// auto-repeat reads "down", keys pressed earlier read "down"). The classifier relies on that.
// https://learn.microsoft.com/en-us/windows/win32/winmsg/lowlevelkeyboardproc
// If this thread ever reads all keys as up (another desktop has the input), repeats get
// reported again, which beats losing a press.
class AsyncKeyState final : public SystemKeyState {
  public:
    bool IsKeyDown(std::uint32_t virtualKey) const override {
        return (GetAsyncKeyState(static_cast<int>(virtualKey)) & kAsyncKeyDownBit) != 0;
    }
};

}  // namespace

void ResetInputState() {
    g_classifier.Reset();
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        const auto& event = *reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
        const AsyncKeyState system;
        if (const auto notification = g_classifier.OnKey(static_cast<std::uint32_t>(wParam),
                                                         event.vkCode, event.time, system)) {
            PostToTarget(*notification);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION) {
        if (const auto notification = ClassifyMouse(static_cast<std::uint32_t>(wParam))) {
            PostToTarget(*notification);
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace hushpane::hooklib
