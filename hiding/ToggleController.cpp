#include "hiding/ToggleController.h"

#include <utility>

#include "hiding/BoxClosingKeys.h"
#include "platform/Clock.h"
#include "platform/HotkeyRegistration.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

namespace hushpane {
namespace {

// How long after a WM_HOTKEY the library had not heard its notification of the same key may
// still come. The system waits a limited time for a low-level hook and then goes on without
// it, so that WM_HOTKEY can come first; the hook still runs once its thread gets to it.
// Windows waits at most a second, Wine two.
// https://learn.microsoft.com/en-us/windows/win32/winmsg/lowlevelkeyboardproc
constexpr std::uint32_t kLateNotificationLimitMs = 3000;

// Both parameters are compared over their low 32 bits, the width the library posts.
std::int32_t ModifierOf(const QueuedMessage& message) {
    return static_cast<std::int32_t>(message.wParam);
}
std::int32_t KeyOf(const QueuedMessage& message) {
    return static_cast<std::int32_t>(message.lParam);
}

bool IsModifierKey(std::int32_t key) {
    return key == kVkShift || key == kVkControl || key == kVkMenu;
}

}  // namespace

ToggleController::ToggleController(const Settings& settings, ToggleActions& actions,
                                   MessageBoxes& boxes, TriggerHotkey& hotkey,
                                   std::function<void()> closeAgain)
    : settings_(settings),
      actions_(actions),
      boxes_(boxes),
      hotkey_(hotkey),
      closeAgain_(std::move(closeAgain)) {}

void ToggleController::HandleQueuedMessage(const QueuedMessage& message) {
    if (message.message == wm::kHotkey && message.wParam == kTriggerHotkeyId) {
        HandleHotkey(message.time);
        return;
    }
    if (message.message != HookNotifyMessage && message.message != hooklib::kHookButtonMessage &&
        message.message != hooklib::kHookKeyUpMessage && message.message != kShowAskedMessage) {
        return;
    }
    // Decided as the key arrives: by the time a held press is looked at, the box it closed
    // is gone.
    if (IsKeyForOwnBox(message)) return;
    if (pressRunning_) {
        // Key-ups too, so that each comes after the key-down it ends.
        heldDuringPress_.push_back(message);
        return;
    }
    HandleNotification(message);
    while (!heldDuringPress_.empty()) {
        const QueuedMessage held = heldDuringPress_.front();
        heldDuringPress_.pop_front();
        HandleNotification(held);
    }
}

void ToggleController::HandleNotification(const QueuedMessage& message) {
    if (message.message == hooklib::kHookKeyUpMessage) {
        // Never the user's input: letting go of the key that cleared the screen must not end
        // what the press started.
        KeyReleased(message);
        return;
    }
    if (message.message == kShowAskedMessage) {
        RunShow();
        return;
    }
    if (IsLateNotificationOfHotkeyPress(message)) {
        triggerKeyDown_ = KeyOf(message);
        return;
    }
    if (IsKeyPress(message)) {
        // Set before the press runs: a WM_HOTKEY of this key that its box's loop takes belongs
        // to it.
        triggerKeyDown_ = KeyOf(message);
        RunPress(/*byMouse=*/false);
        return;
    }
    if (message.message == HookNotifyMessage && ModifierOf(message) == settings_.MouseCode) {
        RunPress(/*byMouse=*/true);
        return;
    }
    actions_.UserInput();
}

void ToggleController::HandleHotkey(std::uint32_t time) {
    // That press's own WM_HOTKEY, or one of a held key's auto-repeats, where the system sends
    // those: the press has run.
    if (IsOfHeardPress(time)) return;
    // The library hears nothing while a window of a program with more rights than ours is in
    // front; the hotkey still does. Only ever a show: a hotkey is registered only while the
    // screen is cleared.
    if (pressRunning_ || NextToggleHides_ != 0) return;
    RunShow();
    unheardHotkeyAt_ = time;
}

bool ToggleController::IsOfHeardPress(std::uint32_t time) const {
    if (triggerKeyDown_ != 0) return true;
    // Went down before the library saw the key come up last: while a press it heard held it.
    return triggerReleasedAt_ && !IsLater(time, *triggerReleasedAt_);
}

void ToggleController::KeyReleased(const QueuedMessage& message) {
    const std::int32_t key = KeyOf(message);
    if (key != 0 && key == triggerKeyDown_) {
        triggerKeyDown_ = 0;
        triggerReleasedAt_ = message.time;
    }
    if (key == settings_.HotkeyKey) unheardHotkeyAt_.reset();
}

bool ToggleController::IsLateNotificationOfHotkeyPress(const QueuedMessage& message) {
    if (!unheardHotkeyAt_) return false;
    // A modifier of the trigger's combination comes, late too, before the trigger's own key.
    if (message.message == HookNotifyMessage && !IsKeyPress(message) &&
        IsModifierKey(KeyOf(message))) {
        return false;
    }
    // Any other input first means the library heard the user since: what comes now is new.
    const std::uint32_t unheardAt = *std::exchange(unheardHotkeyAt_, std::nullopt);
    return IsKeyPress(message) && message.time - unheardAt < kLateNotificationLimitMs;
}

bool ToggleController::IsKeyPress(const QueuedMessage& message) const {
    return message.message == HookNotifyMessage &&
           ModifierOf(message) == settings_.HotkeyModifier && KeyOf(message) == settings_.HotkeyKey;
}

bool ToggleController::IsKeyForOwnBox(const QueuedMessage& message) {
    // The key that answers one of our boxes goes to the box: taken as a press as well, the
    // Esc that closes a box would bring back the screen the user just cleared.
    return message.message == HookNotifyMessage &&
           IsKeyThatClosesBox(ModifierOf(message), KeyOf(message)) && boxes_.IsOwnBoxInFront();
}

void ToggleController::RunPress(bool byMouse) {
    pressRunning_ = true;
    lastPressByMouse_ = byMouse;
    hiding_ = NextToggleHides_ != 0;
    actions_.SetWindowsHidden(hiding_);
    if (hiding_) {
        if (settings_.MuteWhileHidden != 0) actions_.MuteVolume();
        actions_.HideTrayButtons();
        if (settings_.AutoOpen != 0) actions_.OpenAfterHide();
        // Last, once any box the press showed has closed.
        hotkey_.Claim();
    } else {
        // Whatever the option says by now: a show never mutes, and never keeps the volume the
        // hide took away.
        actions_.PutSavedVolumeBack();
        actions_.ShowTrayButtons();
    }
    NextToggleHides_ = hiding_ ? 0 : 1;
    pressRunning_ = false;
    if (sessionEndingDuringPress_) {
        sessionEndingDuringPress_ = false;
        ShowNow();
    }
    if (std::exchange(closeDuringPress_, false)) closeAgain_();
}

void ToggleController::RunShow() {
    // Nothing to bring back: the screen shows already. As if by the trigger's key, the show may
    // set the foreground where the system lets it.
    if (NextToggleHides_ == 0) RunPress(/*byMouse=*/false);
}

void ToggleController::SessionEnding() {
    if (pressRunning_) {
        sessionEndingDuringPress_ = true;
        return;
    }
    ShowNow();
}

bool ToggleController::ShowBeforeClose() {
    if (pressRunning_) {
        closeDuringPress_ = true;
        return false;
    }
    ShowNow();
    return true;
}

void ToggleController::ShowNow() {
    if (NextToggleHides_ != 0) return;
    actions_.SetWindowsHidden(false);
    actions_.PutSavedVolumeBack();
    actions_.ShowTrayButtons();
    NextToggleHides_ = 1;
    hotkey_.Release();
}

}  // namespace hushpane
