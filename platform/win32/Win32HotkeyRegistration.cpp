#include "platform/win32/Win32HotkeyRegistration.h"

#include <windows.h>

#include "platform/HookProtocol.h"
#include "platform/win32/HwndConversion.h"

namespace hushpane::win32 {

namespace {

// Not in every SDK's headers: the flag is Windows 7's.
constexpr UINT kModNoRepeat = 0x4000;

}  // namespace

bool Win32HotkeyRegistration::Register(WindowHandle window, std::int32_t modifiers,
                                       std::uint16_t virtualKey, bool noRepeat) {
    UINT systemModifiers = 0;
    if ((modifiers & hooklib::kModifierAlt) != 0) systemModifiers |= MOD_ALT;
    if ((modifiers & hooklib::kModifierCtrl) != 0) systemModifiers |= MOD_CONTROL;
    // Without MOD_NOREPEAT every auto-repeat of a held key comes as one more WM_HOTKEY, each
    // looking like a press of its own.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-registerhotkey
    if (noRepeat) systemModifiers |= kModNoRepeat;
    return RegisterHotKey(ToHwnd(window), static_cast<int>(kTriggerHotkeyId), systemModifiers,
                          virtualKey) != FALSE;
}

void Win32HotkeyRegistration::Unregister(WindowHandle window) {
    UnregisterHotKey(ToHwnd(window), static_cast<int>(kTriggerHotkeyId));
}

}  // namespace hushpane::win32
