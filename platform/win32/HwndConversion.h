#pragma once

#include <windows.h>

#include "platform/Types.h"

namespace hushpane::win32 {

// The logic carries a window handle as the integer of its bits; these turn it back and forth.
inline HWND ToHwnd(WindowHandle window) {
    return reinterpret_cast<HWND>(window);
}
// Kept to its significant bits: a handle Windows gives never has others, so this changes none,
// and makes sure one that did would still compare as the window it names.
inline WindowHandle FromHwnd(HWND window) {
    return HandleFromBits(HandleBits(reinterpret_cast<WindowHandle>(window)));
}

}  // namespace hushpane::win32
