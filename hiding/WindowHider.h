#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "hiding/HidingState.h"
#include "hiding/ShellWindows.h"
#include "hiding/StackRestorer.h"
#include "platform/Clock.h"
#include "platform/Kernel.h"
#include "platform/Ticker.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Hides every visible top-level window that passes a filter, and shows exactly those again as
// they stood: in the same order in the stack, the one that was in front on top and, where the
// system lets us, active again.
class WindowHider {
  public:
    // recordBeforeHiding runs once the pass has listed the windows it hides, before the first
    // of them goes.
    // stackTicker: the quick tick on which the stack order is put back after a show.
    // frontDecided runs once a show has activated the front window, or has settled that it
    // will not.
    WindowHider(WindowManager& windows, Kernel& kernel, Clock& clock, Ticker& stackTicker,
                HidingState& state, std::function<void()> recordBeforeHiding,
                std::function<void()> frontDecided)
        : windows_(windows),
          stack_(windows, kernel, clock, stackTicker, std::move(frontDecided)),
          state_(state),
          recordBeforeHiding_(std::move(recordBeforeHiding)) {}

    // hide: a hide pass with the filter chosen by hideFloating; otherwise the show pass, which
    // activates the front window as far as foregroundRight (the press gave us the right to set
    // the foreground) allows.
    void SetWindowsHidden(bool hide, bool hideFloating, bool foregroundRight = false);
    // The user pressed a key or a button: a show's restacking stops where it is.
    void UserInput() { stack_.Stop(); }
    // A window that never went, which the show is to leave alone.
    void Forget(const RecordedWindow& window);

    // The two filters, one call per top-level window: each lists a window that is to go, and
    // spares the shell's windows as the pass found them.
    void HideTitledWindow(WindowHandle window, const ShellsOwnWindows& shell);
    void HideAnyWindow(WindowHandle window, const ShellsOwnWindows& shell);

    // Shows the windows a run that ended while the screen was cleared had hidden, those that
    // are still the same window and still hidden.
    void ShowLeftoverWindows(const std::vector<RecordedWindow>& windows);

  private:
    void ListIfEligible(WindowHandle window, bool spareUntitled, const ShellsOwnWindows& shell);
    void ShowHiddenWindows(bool foregroundRight);

    WindowManager& windows_;
    StackRestorer stack_;
    HidingState& state_;
    std::function<void()> recordBeforeHiding_;
};

}  // namespace hushpane
