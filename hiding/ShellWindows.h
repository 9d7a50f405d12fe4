#pragma once

#include <cstdint>
#include <vector>

#include "hiding/RecordedWindow.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Whether the window is one of the shell's own: its desktop, a taskbar, or the desktop's
// wallpaper window. Windows hands the activation to one of these when every other window has
// gone, so holding the foreground says nothing of what the user chose.
bool IsShellWindow(WindowManager& windows, WindowHandle window);

// The shell's own windows as they are when asked: its desktop, its taskbars and the desktop's
// wallpaper window, told by class and by the process that runs the shell now, so a restarted
// shell's new taskbar counts and another program's window of a like class does not.
class ShellsOwnWindows {
  public:
    explicit ShellsOwnWindows(WindowManager& windows);

    bool Contains(const RecordedWindow& window) const;

  private:
    // The owners of the shell's desktop window and of its taskbar: one process on Windows.
    std::vector<std::uint32_t> shellProcesses_;
};

}  // namespace hushpane
