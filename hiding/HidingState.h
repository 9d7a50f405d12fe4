#pragma once

#include <string>
#include <vector>

#include "platform/Types.h"

namespace hushpane {

// What the hiding engine remembers between presses, for the whole run.
struct HidingState {
    // Handles of the windows the last hide pass(es) hid, as unsigned decimal texts.
    std::vector<std::string> HiddenWindows;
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
