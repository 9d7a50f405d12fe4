#pragma once

#include <cstdint>
#include <deque>

#include "hiding/ToggleActions.h"
#include "hiding/TriggerHotkey.h"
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
    // hotkey: claimed as the last step of every hide press.
    ToggleController(const Settings& settings, ToggleActions& actions, MessageBoxes& boxes,
                     TriggerHotkey& hotkey)
        : settings_(settings), actions_(actions), boxes_(boxes), hotkey_(hotkey) {}

    // Sees every message a loop of ours takes from the queue, before it is dispatched.
    void HandleQueuedMessage(const QueuedMessage& message);
    // Before the program ends: if the screen is cleared, brings back what the hide took, the
    // volume included, as a show press would.
    void ShowBeforeClose();
    // Windows asks whether the session may end: the same show, so that the programs asking
    // about unsaved work, and the list of those holding the log-off up, are windows the user can
    // see. Asked in the middle of a press (its box's loop takes the question), it waits for the
    // press to end.
    void SessionEnding();

    bool NextToggleHides() const { return NextToggleHides_ != 0; }
    // Whether the press running now, or the last one, came from the mouse button.
    bool LastPressByMouse() const { return lastPressByMouse_; }

  private:
    void HandleNotification(const QueuedMessage& message);
    void HandleHotkey();
    bool IsPress(const QueuedMessage& message) const;
    bool IsKeyForOwnBox(const QueuedMessage& message);
    void RunPress(const QueuedMessage& message);

    const Settings& settings_;
    ToggleActions& actions_;
    MessageBoxes& boxes_;
    TriggerHotkey& hotkey_;
    std::int32_t NextToggleHides_ = 1;
    // A press can open a message box whose loop brings us further notifications; those wait
    // here until the press has finished, so presses never run inside each other.
    bool pressRunning_ = false;
    bool lastPressByMouse_ = false;
    std::deque<QueuedMessage> heldDuringPress_;
    bool sessionEndingDuringPress_ = false;
    // The input-hook library hears a key before the system turns it into a hotkey, so its
    // notification is always ahead of the WM_HOTKEY of the same press in the queue. True from a
    // press made by key while the hotkey was registered, until that WM_HOTKEY or any later
    // input: a WM_HOTKEY that finds it false was not heard by the library.
    bool hotkeyFollows_ = false;
};

}  // namespace hushpane
