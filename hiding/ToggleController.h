#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "hiding/ToggleActions.h"
#include "hiding/TriggerHotkey.h"
#include "platform/HookProtocol.h"
#include "platform/MessageBoxes.h"
#include "platform/Types.h"
#include "settings/Settings.h"

namespace hushpane {

// The message number the input-hook library posts for every press it sees.
inline constexpr std::uint32_t HookNotifyMessage = hooklib::kHookNotifyMessage;
// Posted by the main window to itself when a second start of the program asks for the cleared
// screen back (WM_APP + 3): it runs a show as a press does, in its turn among the presses.
inline constexpr std::uint32_t kShowAskedMessage = 0x8003;

// Turns each notification of the input-hook library into one press: a hide press while the
// screen shows, a show press once it has been cleared.
//
// While the screen is cleared the trigger is also a system hotkey, so a press of it can reach
// us twice: from the library, and as WM_HOTKEY. One key press is one press however long it is
// held: a WM_HOTKEY whose key went down while the library saw the trigger's key held (its
// press's own, or an auto-repeat's) is that press, and it runs a show of its own only when the
// library heard no such key. The queue's order cannot tell this: Wine makes WM_HOTKEY of the
// key's input message as the queue is read, after messages posted since, the library's key-up
// among them. So it goes by when each happened.
class ToggleController {
  public:
    // boxes tells whether one of our message boxes is in front, taking the keys typed.
    // hotkey: claimed as the last step of every hide press.
    // closeAgain: a close that came in the middle of a press, asked for again once it has ended.
    ToggleController(const Settings& settings, ToggleActions& actions, MessageBoxes& boxes,
                     TriggerHotkey& hotkey, std::function<void()> closeAgain);

    // Sees every message a loop of ours takes from the queue, before it is dispatched.
    void HandleQueuedMessage(const QueuedMessage& message);
    // Before the program ends: if the screen is cleared, brings back what the hide took, the
    // volume included, as a show press would. False in the middle of a press (its box's loop
    // took the close): the close waits for the press to end and is then asked for again, so
    // that what the press hides comes back first.
    [[nodiscard]] bool ShowBeforeClose();
    // Windows asks whether the session may end: the same show, so that the programs asking
    // about unsaved work, and the list of those holding the log-off up, are windows the user can
    // see. Asked in the middle of a press (its box's loop takes the question), it waits for the
    // press to end.
    void SessionEnding();
    // A second start of the program asks for the screen back. True when a screen is cleared,
    // or being cleared by the press running now: then a kShowAskedMessage is to follow.
    bool ShowAsked() const { return NextToggleHides_ == 0 || (pressRunning_ && hiding_); }

    bool NextToggleHides() const { return NextToggleHides_ != 0; }
    // Whether the press running now, or the last one, came from the mouse button.
    bool LastPressByMouse() const { return lastPressByMouse_; }

  private:
    void HandleNotification(const QueuedMessage& message);
    void HandleHotkey(std::uint32_t time);
    // Whether a WM_HOTKEY from that time is the press of a key the library saw go down.
    bool IsOfHeardPress(std::uint32_t time) const;
    void KeyReleased(const QueuedMessage& message);
    // The trigger's notification of a press that an unheard WM_HOTKEY already ran.
    bool IsLateNotificationOfHotkeyPress(const QueuedMessage& message);
    bool IsKeyPress(const QueuedMessage& message) const;
    bool IsKeyForOwnBox(const QueuedMessage& message);
    void RunPress(bool byMouse);
    void RunShow();
    void ShowNow();

    const Settings& settings_;
    ToggleActions& actions_;
    MessageBoxes& boxes_;
    TriggerHotkey& hotkey_;
    std::function<void()> closeAgain_;
    std::int32_t NextToggleHides_ = 1;
    // A press can open a message box whose loop brings us further notifications; those wait
    // here until the press has finished, so presses never run inside each other.
    bool pressRunning_ = false;
    bool hiding_ = false;
    bool lastPressByMouse_ = false;
    std::deque<QueuedMessage> heldDuringPress_;
    bool sessionEndingDuringPress_ = false;
    bool closeDuringPress_ = false;
    // The key of the last press by key while the library has not seen it come up; 0 when none.
    std::int32_t triggerKeyDown_ = 0;
    // When the library last saw the key of a press by key come up, once it has.
    std::optional<std::uint32_t> triggerReleasedAt_;
    // When a WM_HOTKEY the library had not heard ran a show, until other input comes. The
    // library's own notification of that press may still come (a hook the system stopped
    // waiting for runs late), and is then no press of its own.
    std::optional<std::uint32_t> unheardHotkeyAt_;
};

}  // namespace hushpane
