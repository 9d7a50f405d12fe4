#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "hiding/WindowId.h"
#include "platform/Types.h"
#include "platform/WindowManager.h"

namespace hushpane {

// A window as the hiding engine remembers it: by handle, and by what tells a reused handle from
// the window we hid. Both are asked once, as the window is listed.
struct RecordedWindow {
    WindowId handle;
    std::uint32_t processId = 0;
    std::string className;

    bool operator==(const RecordedWindow&) const = default;
};

// Asks Windows who the window is, once, as it is listed to go.
inline RecordedWindow RecordWindow(WindowManager& windows, WindowHandle window) {
    return {window, windows.GetWindowProcessId(window), windows.GetWindowClassName(window)};
}

// Whether the handle still names the window we recorded, not a later one given its handle.
inline bool IsSameWindow(WindowManager& windows, const RecordedWindow& recorded) {
    const WindowHandle window = recorded.handle.Handle();
    return windows.IsWindow(window) && windows.GetWindowProcessId(window) == recorded.processId &&
           windows.GetWindowClassName(window) == recorded.className;
}

// What the hiding engine remembers between presses, for the whole run.
struct HidingState {
    // The windows the last hide pass(es) hid, front to back as they stood in the stack.
    std::vector<RecordedWindow> HiddenWindows;
    // The window that was in front when the hide came, if the hide took it; none otherwise.
    WindowId FrontWindow;
    // Command identifiers of the notification-area buttons we hid, in the order they went.
    std::vector<std::int32_t> HiddenTrayButtons;
    // Found once at start-up, and again when the shell has restarted.
    WindowHandle TaskbarWnd = kNoWindow;
    WindowHandle TrayToolbarWnd = kNoWindow;
    // The shell process that owned the toolbar when the last hide pass reached it.
    std::uint32_t TrayShellProcessId = 0;
    // The chevron the last hide pass of the notification area hid, while it is hidden.
    RecordedWindow TrayChevron;
    // Whether a hide pass has hidden that chevron and no show pass has shown it since.
    bool TrayChevronHidden = false;
};

}  // namespace hushpane
