#pragma once

#include <cstdint>
#include <string>

#include "hiding/RecordedWindow.h"
#include "platform/NotificationArea.h"

namespace hushpane {

// An icon of a taskbar that draws its notification area itself, as the hiding engine remembers
// it: named as its program named it, with its window recorded as any window we hide is, so a
// show never reaches an icon of a later window given the same handle.
struct RecordedTrayIcon {
    // handle kNoWindow for an icon named by its GUID.
    RecordedWindow window;
    std::uint32_t uid = 0;
    std::string guid;
    std::string executable;

    ShellDrawnIcon Icon() const { return {window.handle, uid, guid, executable}; }
    bool operator==(const RecordedTrayIcon&) const = default;
};

inline RecordedTrayIcon RecordTrayIcon(WindowManager& windows, const ShellDrawnIcon& icon) {
    RecordedTrayIcon recorded{{}, icon.uid, icon.guid, icon.executable};
    if (icon.window != kNoWindow) recorded.window = RecordWindow(windows, icon.window);
    return recorded;
}

// Whether the icon may be asked back: its window is still the one we recorded. An icon named by
// its GUID the shell itself ties to its program.
inline bool MayShowAgain(WindowManager& windows, const RecordedTrayIcon& icon) {
    return icon.window.handle == kNoWindow || IsSameWindow(windows, icon.window);
}

}  // namespace hushpane
