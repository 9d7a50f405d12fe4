#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "hiding/RecordedWindow.h"
#include "platform/Clock.h"
#include "platform/Ticker.h"
#include "platform/WindowManager.h"
#include "platform/WindowShowEvents.h"

namespace hushpane {

// Keeps the screen cleared until the next press. A window the hide took that shows again by
// itself (its program re-shows it, a box's dialog loop shows the box it had just opened) goes
// again. One the user brings back stays: anything that shows once the user has pressed a key or
// a mouse button since the press, or in the first seconds after auto-open, which often lands in
// a window the hide took. The pointer moving is no sign of the user: a hand resting on the
// mouse moves it, and so does a window vanishing under it. Windows that did not exist at the
// hide are never looked at.
//
// Where the system says so as a window shows, the watch looks at once. Out-of-context show
// events do not come for other programs' windows everywhere (not under Wine), so it also looks
// at the recorded windows on a tick while the screen is cleared: often in the first seconds,
// when a box from a dialog loop comes back, and then seldom, for a window that comes back
// whenever its program gets to it.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setwineventhook
class ClearedScreenWatch {
  public:
    // neverWent runs for a window that stayed on the screen while its program answered: the
    // system dropped our request to hide it, as it does for a program with more rights than ours.
    ClearedScreenWatch(WindowManager& windows, Clock& clock, Tickers& tickers,
                       WindowShowEvents& showEvents,
                       std::function<void(const RecordedWindow&)> neverWent)
        : windows_(windows),
          clock_(clock),
          ticker_(tickers.MakeTicker()),
          showEvents_(showEvents),
          neverWent_(std::move(neverWent)) {}
    ~ClearedScreenWatch() { Stop(); }
    ClearedScreenWatch(const ClearedScreenWatch&) = delete;
    ClearedScreenWatch& operator=(const ClearedScreenWatch&) = delete;

    // After a hide: watches the windows it took, whose hide is under way.
    void Start(const std::vector<RecordedWindow>& hidden);
    // Auto-open has just opened its target.
    void NoteAutoOpen();
    // The user pressed a key or a mouse button: whatever shows from now on may be their doing.
    void UserInput() { Stop(); }
    void Stop();

    void Tick();

  private:
    struct Watched {
        RecordedWindow window;
        // Asked to hide and not seen hidden since: its program may have yet to do it.
        bool hideAsked = true;
        // Seen hidden at least once: the system carried our request out.
        bool seenHidden = false;
        std::uint32_t askedAt = 0;
        int hidesAskedAgain = 0;
    };

    // Looks at one window; true once it is no longer to be watched.
    bool LookAt(Watched& watched, bool justAutoOpened);
    // What shows in the first seconds after auto-open is taken for what the user opened.
    bool JustAutoOpened();
    bool MayAskAgain(const Watched& watched);
    bool NeverWent(const Watched& watched);
    void ShownNow(WindowHandle window);
    void TickEvery(std::uint32_t intervalMs);

    WindowManager& windows_;
    Clock& clock_;
    const std::unique_ptr<Ticker> ticker_;
    WindowShowEvents& showEvents_;
    std::function<void(const RecordedWindow&)> neverWent_;
    std::vector<Watched> watched_;
    std::optional<std::uint32_t> autoOpenedAt_;
    std::uint32_t startedAt_ = 0;
    std::uint32_t intervalMs_ = 0;
    bool running_ = false;
};

}  // namespace hushpane
