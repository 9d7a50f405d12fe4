#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hiding/HidingState.h"
#include "platform/WindowManager.h"

namespace hushpane {

// A window as a record of what was hidden names it: by handle, and by what tells a reused
// handle from the window we hid.
struct RecordedWindow {
    WindowHandle handle = kNoWindow;
    std::uint32_t processId = 0;
    std::string className;

    bool operator==(const RecordedWindow&) const = default;
};

// Hides every visible top-level window that passes a filter, and shows exactly those again.
class WindowHider {
  public:
    // recordBeforeHiding runs once the pass has listed the windows it hides, before the first
    // of them goes.
    WindowHider(WindowManager& windows, HidingState& state,
                std::function<void()> recordBeforeHiding)
        : windows_(windows), state_(state), recordBeforeHiding_(std::move(recordBeforeHiding)) {}

    // hide: a hide pass with the filter chosen by hideFloating; otherwise the show pass.
    void SetWindowsHidden(bool hide, bool hideFloating);

    // The two filters, one call per top-level window: each lists a window that is to go.
    void HideTitledWindow(WindowHandle window);
    void HideAnyWindow(WindowHandle window);

    // Shows the windows a run that ended while the screen was cleared had hidden, those that
    // are still the same window and still hidden.
    void ShowLeftoverWindows(const std::vector<RecordedWindow>& windows);

  private:
    void ListIfEligible(WindowHandle window, bool spareUntitled);
    void ShowHiddenWindows();

    WindowManager& windows_;
    HidingState& state_;
    std::function<void()> recordBeforeHiding_;
};

}  // namespace hushpane
