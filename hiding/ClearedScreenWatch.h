#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "hiding/HidingState.h"
#include "hiding/WindowHider.h"
#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/Ticker.h"
#include "platform/WindowManager.h"
#include "settings/Settings.h"

namespace hushpane {

// Keeps the screen cleared until the next press. A window the hide took that shows again by
// itself (its program re-shows it, a box's dialog loop shows the box it had just opened) goes
// again. One the user brings back stays: anything that shows once the user has given input
// since the press, or in the first seconds after auto-open, which often lands in a window the
// hide took. Windows that did not exist at the hide are never looked at.
//
// Out-of-context show events do not come for other programs' windows everywhere (not under
// Wine), so the watch looks at the recorded windows on a tick while the screen is cleared.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setwineventhook
class ClearedScreenWatch {
  public:
    ClearedScreenWatch(WindowManager& windows, WindowHider& hider, Clock& clock, KeyState& keys,
                       Ticker& ticker, const Settings& settings)
        : windows_(windows),
          hider_(hider),
          clock_(clock),
          keys_(keys),
          ticker_(ticker),
          settings_(settings) {}

    // After a hide: watches the windows it took, whose hide is under way. byMouse: the press
    // was the mouse button's.
    void Start(const std::vector<RecordedWindow>& hidden, bool byMouse);
    // Auto-open has just opened its target.
    void NoteAutoOpen();
    void Stop();

    void Tick();

  private:
    struct Watched {
        RecordedWindow window;
        // Asked to hide and not seen hidden since: its program may have yet to do it.
        bool hideAsked = true;
        std::uint32_t askedAt = 0;
        int hidesAskedAgain = 0;
    };

    bool PressReleased();
    bool MayAskAgain(const Watched& watched);
    bool UserGaveInput();

    WindowManager& windows_;
    WindowHider& hider_;
    Clock& clock_;
    KeyState& keys_;
    Ticker& ticker_;
    const Settings& settings_;
    std::vector<Watched> watched_;
    // The last input tick once the press's keys were all seen up: the press's own input.
    std::optional<std::uint32_t> pressInputEnd_;
    std::optional<std::uint32_t> autoOpenedAt_;
    std::uint32_t startedAt_ = 0;
    bool byMouse_ = false;
    std::uint32_t inputAtStart_ = 0;
};

}  // namespace hushpane
