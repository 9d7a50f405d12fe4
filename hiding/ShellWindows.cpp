/*
 * Tells the shell's windows from others in two ways: a live check by handle and class name, and a
 * snapshot of the shell's process ids to hold recorded windows against.
 */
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

constexpr const char* kTaskbarClass = "Shell_TrayWnd";

bool IsShellClass(const std::string& className) {
    return std::any_of(std::begin(kShellClasses), std::end(kShellClasses),
                       [&className](const char* shellClass) { return className == shellClass; });
}

}  // namespace

bool IsShellWindow(WindowManager& windows, WindowHandle window) {
    if (window == kNoWindow) return false;
    if (window == windows.GetShellWindow()) return true;
    return IsShellClass(windows.GetWindowClassName(window));
}

ShellsOwnWindows::ShellsOwnWindows(WindowManager& windows) {
    for (const WindowHandle window :
         {windows.GetShellWindow(), windows.FindTopLevelWindow(kTaskbarClass)}) {
        if (window == kNoWindow) continue;
        const std::uint32_t processId = windows.GetWindowProcessId(window);
        // An id of 0 is left out, or a record whose processId stayed 0 could match it.
        if (processId != 0) shellProcesses_.push_back(processId);
    }
}

bool ShellsOwnWindows::Contains(const RecordedWindow& window) const {
    // Reads only the record, so the window may be gone by now. If no shell process was found, the
    // list is empty and nothing matches.
    return std::find(shellProcesses_.begin(), shellProcesses_.end(), window.processId) !=
               shellProcesses_.end() &&
           IsShellClass(window.className);
}

}  // namespace hushpane
