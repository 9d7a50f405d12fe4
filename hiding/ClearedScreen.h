#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "hiding/RecordedTrayIcon.h"
#include "hiding/RecordedWindow.h"
#include "platform/Types.h"

namespace hushpane {

// What one hide press took from the screen, made by that press and gone once its show has
// brought all of it back.
struct ClearedScreen {
    // Which hide press made it, so that work on its way back finds the screen it was for.
    std::uint32_t id = 0;
    // Its show press has come: from then on nothing more of the screen goes.
    bool showing = false;
    // The windows the hide took, front to back as they stood in the stack.
    std::vector<RecordedWindow> windows;
    // The one that was in front when the hide came, if the hide took it; kNoWindow otherwise.
    WindowHandle frontWindow = kNoWindow;
    // The notification area's buttons the hide took, by command, in the order they went, and
    // the shell process whose commands they are.
    std::vector<std::int32_t> trayButtons;
    std::uint32_t trayShellProcessId = 0;
    // The icons the hide took from a taskbar that draws them itself, in the order they went.
    std::vector<RecordedTrayIcon> trayIcons;
    // The chevron beside the icons, if the hide hid it.
    std::optional<RecordedWindow> trayChevron;
    // The volume the hide muted; 0 when none.
    std::uint32_t savedVolume = 0;

    // A window that never went, which the show is to leave alone.
    void Forget(const RecordedWindow& window) {
        std::erase(windows, window);
        if (frontWindow == window.handle) frontWindow = kNoWindow;
    }
    // The show has brought back everything the hide took.
    bool IsBack() const {
        return showing && windows.empty() && trayButtons.empty() && trayIcons.empty() &&
               !trayChevron && savedVolume == 0;
    }
};

}  // namespace hushpane
