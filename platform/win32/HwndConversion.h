#pragma once

#include <windows.h>

#include "platform/Types.h"

namespace hushpane::win32 {

// The logic carries a window handle as the integer of its bits; these turn it back and forth.
inline HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}
inline WindowHandle FromHwnd(HWND window) {
    return reinterpret_cast<WindowHandle>(window);
}

}  // namespace hushpane::win32
