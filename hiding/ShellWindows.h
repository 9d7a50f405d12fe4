#pragma once

#include "platform/WindowManager.h"

namespace hushpane {

// Whether the window is one of the shell's own: its desktop, a taskbar, or the desktop's
// wallpaper window. Windows hands the activation to one of these when every other window has
// gone, so holding the foreground says nothing of what the user chose.
bool IsShellWindow(WindowManager& windows, WindowHandle window);

}  // namespace hushpane
