#pragma once

#include <cstdint>
#include <deque>

#include "hiding/ToggleActions.h"
#include "platform/HookProtocol.h"
#include "platform/MessageBoxes.h"
#include "platform/Types.h"
#include "settings/Settings.h"

namespace hushpane {

// The message number the input-hook library posts for every press it sees.
inline constexpr std::uint32_t HookNotifyMessage = hooklib::kHookNotifyMessage;

// Turns each notification of the input-hook library into one press: a hide press while the
// screen shows, a show press once it has been cleared.
class ToggleController {
  public:
    // boxes tells whether one of our message boxes is in front, taking the keys typed.
    ToggleController(const Settings& settings, ToggleActions& actions, MessageBoxes& boxes)
        : settings_(settings), actions_(actions), boxes_(boxes) {}

    // Sees every message a loop of ours takes from the queue, before it is dispatched.
    void HandleQueuedMessage(const QueuedMessage& message);
    // Before the program ends: if the screen is cleared, brings back what the hide took, the
    // volume included, as a show press would.
    void ShowBeforeClose();

    bool NextToggleHides() const { return NextToggleHides_ != 0; }
    // Whether the press running now, or the last one, came from the mouse button.
    bool LastPressByMouse() const { return lastPressByMouse_; }

  private:
    bool IsPress(const QueuedMessage& message) const;
    bool IsKeyForOwnBox(const QueuedMessage& message);
    void RunPress(const QueuedMessage& message);

    const Settings& settings_;
    ToggleActions& actions_;
    MessageBoxes& boxes_;
    std::int32_t NextToggleHides_ = 1;
    // A press can open a message box whose loop brings us further notifications; those wait
    // here until the press has finished, so presses never run inside each other.
    bool pressRunning_ = false;
    bool lastPressByMouse_ = false;
    std::deque<QueuedMessage> heldDuringPress_;
};

}  // namespace hushpane
