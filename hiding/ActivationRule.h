#pragma once

#include <cstdint>
#include <vector>

#include "platform/WindowManager.h"

namespace hushpane {

// Whether the show may give the window that was in front the foreground back, seeing which
// window holds it now. It may take it from no window, from ours, and from a window the hide
// took, which holds it only because the system left it there. With the right to set the
// foreground, which a press of the hotkey gives, it may also take it from the shell, to which
// Windows hands the activation when every window goes. A window the user opened or activated
// since the hide keeps it.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setforegroundwindow
bool MayTakeForeground(WindowManager& windows, std::uint32_t ownProcessId, WindowHandle foreground,
                       const std::vector<WindowHandle>& taken, bool foregroundRight);

}  // namespace hushpane
