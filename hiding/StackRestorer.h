#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Kernel.h"
#include "platform/Ticker.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Puts the windows a show brings back into their old order in the stack, and makes the one that
// was in front active again where the system lets us.
//
// Every move goes through the window's own thread, and the threads of different programs take
// their requests in no set order among them: a move below a window that is itself still on its
// way would land in the wrong place. So a move is asked only once the window it goes below
// stands where it should, round by round on a quick tick, until the order holds. A window whose
// program does not answer holds up only the windows that go below it, and only until time runs
// out. Once the order holds it is kept for a while: a program whose thread takes the show late
// can raise its window again after it was put in place (under Wine a window's thread raises it
// as it draws the show). Once the user presses a key or a button, nothing moves any more.
class StackRestorer {
  public:
    // frontDecided runs once the front window has been activated, or it is settled that it
    // will not be.
    StackRestorer(WindowManager& windows, Kernel& kernel, Clock& clock, Tickers& tickers,
                  std::function<void()> frontDecided)
        : windows_(windows),
          kernel_(kernel),
          clock_(clock),
          ticker_(tickers.MakeTicker()),
          frontDecided_(std::move(frontDecided)) {}
    StackRestorer(const StackRestorer&) = delete;
    StackRestorer& operator=(const StackRestorer&) = delete;

    // shown: front to back as they stood at the hide; front: the one that was in front, or
    // kNoWindow; taken: every window the hide took. foregroundRight: the show press gave us the
    // right to set the foreground. The rounds start once the windows have shown, or have had
    // time to; the front window is activated as soon as it shows, while that right lasts.
    void Start(const std::vector<WindowHandle>& shown, WindowHandle front,
               std::vector<WindowHandle> taken, bool foregroundRight);
    // Nothing moves or is activated any more.
    void Stop();

    void Tick();

  private:
    // Asks the moves that can be asked now; true once nothing is left to do.
    bool Round();
    bool AllShown();
    void ActivateFrontOnceShown();
    void FrontDecided();

    WindowManager& windows_;
    Kernel& kernel_;
    Clock& clock_;
    // The quick tick of the rounds; it stops when this goes.
    const std::unique_ptr<Ticker> ticker_;
    std::function<void()> frontDecided_;
    // Front to back, the one in front first; one list per group.
    std::vector<WindowHandle> topmost_;
    std::vector<WindowHandle> ordinary_;
    WindowHandle front_ = kNoWindow;
    std::vector<WindowHandle> taken_;
    bool foregroundRight_ = false;
    bool frontPending_ = false;
    bool ordered_ = true;
    // The order has held once: from then on it is only kept, until time runs out or someone
    // else takes the foreground.
    bool keeping_ = false;
    WindowHandle keptForeground_ = kNoWindow;
    // The move each window was last asked for, and when: asked once, then waited for a while.
    struct Asked {
        WindowHandle above = kNoWindow;
        std::uint32_t at = 0;
    };
    std::map<WindowHandle, Asked> asked_;
    std::uint32_t startedAt_ = 0;
};

}  // namespace hushpane
