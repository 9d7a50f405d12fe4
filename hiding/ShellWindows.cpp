#include "hiding/ShellWindows.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace hushpane {
namespace {

// The desktop (Progman, and WorkerW behind the icons), the taskbar, and the taskbar of every
// further monitor.
constexpr const char* kShellClasses[] = {"Progman", "WorkerW", "Shell_TrayWnd",
                                         "Shell_SecondaryTrayWnd"};

}  // namespace

bool IsShellWindow(WindowManager& windows, WindowHandle window) {
    if (window == kNoWindow) return false;
    if (window == windows.GetShellWindow()) return true;
    const std::string className = windows.GetWindowClassName(window);
    return std::any_of(std::begin(kShellClasses), std::end(kShellClasses),
                       [&className](const char* shellClass) { return className == shellClass; });
}

}  // namespace hushpane
