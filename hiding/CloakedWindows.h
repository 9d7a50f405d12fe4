#pragma once

#include "platform/WindowManager.h"

namespace hushpane {

// A cloaked window is visible as far as IsWindowVisible goes but kept off the screen by the
// desktop window manager: it sits on another virtual desktop, or is a suspended app's frame.
// It is not on this screen to clear, and a window hidden and shown again would come back on the
// current virtual desktop, so it is left alone. Whatever the reason given, any reason counts;
// where the attribute cannot be read, nothing is cloaked.
// https://devblogs.microsoft.com/oldnewthing/20200302-00/?p=103507
inline bool IsCloaked(WindowManager& windows, WindowHandle window) {
    const auto cloaked = windows.GetCloakedState(window);
    return cloaked.has_value() && *cloaked != 0;
}

}  // namespace hushpane
