#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace hushpane {

// A window as the hiding engine remembers it: by handle, and by what tells a reused handle from
// the window we hid.
struct RecordedWindow {
    WindowHandle handle = kNoWindow;
    std::uint32_t processId = 0;
    std::string className;

    bool operator==(const RecordedWindow&) const = default;
};

// What the hiding engine remembers between presses, for the whole run.
struct HidingState {
    // The windows the last hide pass(es) hid, front to back as they stood in the stack.
    std::vector<RecordedWindow> HiddenWindows;
    // The window that was in front when the hide came, if the hide took it; kNoWindow otherwise.
    WindowHandle FrontWindow = kNoWindow;
    // Command identifiers of the notification-area buttons we hid, as signed decimal texts.
    std::vector<std::string> HiddenTrayButtons;
    // Found once at start-up.
    WindowHandle TaskbarWnd = kNoWindow;
    WindowHandle TrayToolbarWnd = kNoWindow;
    // Set by every hide pass of the notification area that reaches the shell.
    WindowHandle TrayChevronWnd = kNoWindow;
    // Whether a hide pass has hidden that chevron and no show pass has shown it since.
    bool TrayChevronHidden = false;
};

}  // namespace hushpane
