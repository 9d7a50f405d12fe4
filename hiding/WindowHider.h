#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "hiding/ClearedScreen.h"
#include "hiding/RecordedWindow.h"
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
    // of them goes. frontDecided runs once a show has activated the front window, or has
    // settled that it will not.
    WindowHider(WindowManager& windows, Kernel& kernel, Clock& clock, Tickers& tickers,
                std::function<void()> recordBeforeHiding, std::function<void()> frontDecided)
        : windows_(windows),
          stack_(windows, kernel, clock, tickers, std::move(frontDecided)),
          recordBeforeHiding_(std::move(recordBeforeHiding)) {}

    // Lists into screen the windows that are to go, with the filter chosen by hideFloating, and
    // hides them.
    void HideWindows(ClearedScreen& screen, bool hideFloating);
    // Shows the windows screen took, and activates the front one as far as foregroundRight (the
    // press gave us the right to set the foreground) allows.
    void ShowWindows(ClearedScreen& screen, bool foregroundRight = false);
    // The user pressed a key or a button: a show's restacking stops where it is.
    void UserInput() { stack_.Stop(); }

    // The two filters, one call per top-level window: each lists into screen a window that is
    // to go, and spares the shell's windows as the pass found them.
    void ListTitledWindow(WindowHandle window, const ShellsOwnWindows& shell,
                          ClearedScreen& screen);
    void ListAnyWindow(WindowHandle window, const ShellsOwnWindows& shell, ClearedScreen& screen);

    // Shows the windows a run that ended while the screen was cleared had hidden, those that
    // are still the same window and still hidden.
    void ShowLeftoverWindows(const std::vector<RecordedWindow>& windows);

  private:
    void ListIfEligible(WindowHandle window, bool spareUntitled, const ShellsOwnWindows& shell,
                        ClearedScreen& screen);

    // The window as the last show asked it back, if its program has not shown it yet: its
    // show still waits in a busy program's queue. Null otherwise.
    const RecordedWindow* ShowStillQueued(WindowHandle window) const;

    WindowManager& windows_;
    StackRestorer stack_;
    std::function<void()> recordBeforeHiding_;
    // The windows the last show asked back that were not on the screen then, until the next hide.
    std::vector<RecordedWindow> askedBack_;
};

}  // namespace hushpane
