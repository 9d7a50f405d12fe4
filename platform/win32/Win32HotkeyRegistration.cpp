#include "platform/win32/Win32HotkeyRegistration.h"

#include <windows.h>

#include "platform/HookProtocol.h"
#include "platform/win32/HwndConversion.h"

namespace hushpane::win32 {

bool Win32HotkeyRegistration::Register(WindowHandle window, std::int32_t modifiers,
                                       std::uint16_t virtualKey) {
    UINT systemModifiers = 0;
    if ((modifiers & hooklib::kModifierAlt) != 0) systemModifiers |= MOD_ALT;
    if ((modifiers & hooklib::kModifierCtrl) != 0) systemModifiers |= MOD_CONTROL;
    // Without MOD_NOREPEAT, which XP and Vista refuse: a held key's repeats come as further
    // WM_HOTKEYs, and those only ever bring the right to set the foreground again.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-registerhotkey
    return RegisterHotKey(ToHwnd(window), static_cast<int>(kTriggerHotkeyId), systemModifiers,
                          virtualKey) != FALSE;
}

void Win32HotkeyRegistration::Unregister(WindowHandle window) {
    UnregisterHotKey(ToHwnd(window), static_cast<int>(kTriggerHotkeyId));
}

}  // namespace hushpane::win32
