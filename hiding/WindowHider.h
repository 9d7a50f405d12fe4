#pragma once

#include "hiding/HidingState.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Hides every visible top-level window that passes a filter, and shows exactly those again.
class WindowHider {
  public:
    WindowHider(WindowManager& windows, HidingState& state) : windows_(windows), state_(state) {}

    // hide: a hide pass with the filter chosen by hideFloating; otherwise the show pass.
    void SetWindowsHidden(bool hide, bool hideFloating);

    // The two filters, one call per top-level window; both always go on (true).
    bool HideTitledWindow(WindowHandle window);
    bool HideAnyWindow(WindowHandle window);

  private:
    bool HideIfEligible(WindowHandle window, bool spareUntitled);
    void ShowHiddenWindows();

    WindowManager& windows_;
    HidingState& state_;
};

}  // namespace hushpane
