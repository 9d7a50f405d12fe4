#pragma once

#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "platform/WindowManager.h"

namespace hushpane {

// A window as the hiding engine remembers it: by handle, and by what tells a reused handle from
// the window we hid. Both are asked once, as the window is listed.
struct RecordedWindow {
    WindowHandle handle = kNoWindow;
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
    return windows.IsWindow(recorded.handle) &&
           windows.GetWindowProcessId(recorded.handle) == recorded.processId &&
           windows.GetWindowClassName(recorded.handle) == recorded.className;
}

}  // namespace hushpane
