#include "hiding/ActivationRule.h"

#include <algorithm>

#include "hiding/ShellWindows.h"

namespace hushpane {

bool MayTakeForeground(WindowManager& windows, std::uint32_t ownProcessId, WindowHandle foreground,
                       const std::vector<WindowHandle>& taken, bool foregroundRight) {
    if (foreground == kNoWindow) return true;
    if (windows.GetWindowProcessId(foreground) == ownProcessId) return true;
    if (std::find(taken.begin(), taken.end(), foreground) != taken.end()) return true;
    // Without the right Windows refuses, and flashes the window's taskbar button instead.
    return foregroundRight && IsShellWindow(windows, foreground);
}

}  // namespace hushpane
