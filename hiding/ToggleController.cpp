#include "hiding/ToggleController.h"

#include "hiding/BoxClosingKeys.h"
#include "platform/HotkeyRegistration.h"
#include "platform/WindowMessages.h"

namespace hushpane {
namespace {

// Both parameters are compared over their low 32 bits, the width the library posts.
std::int32_t ModifierOf(const QueuedMessage& message) {
    return static_cast<std::int32_t>(message.wParam);
}
std::int32_t KeyOf(const QueuedMessage& message) {
    return static_cast<std::int32_t>(message.lParam);
}

}  // namespace

void ToggleController::HandleQueuedMessage(const QueuedMessage& message) {
    if (message.message == wm::kHotkey && message.wParam == kTriggerHotkeyId) {
        HandleHotkey();
        return;
    }
    if (message.message != HookNotifyMessage && message.message != hooklib::kHookButtonMessage) {
        return;
    }
    // Decided as the key arrives: by the time a held press is looked at, the box it closed
    // is gone.
    if (IsKeyForOwnBox(message)) return;
    if (pressRunning_) {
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
    if (message.message == HookNotifyMessage && IsPress(message)) {
        RunPress(message);
        return;
    }
    hotkeyFollows_ = false;
    actions_.UserInput();
}

void ToggleController::HandleHotkey() {
    if (hotkeyFollows_) {
        // The library heard this press and it has run: the hotkey only brought the right to
        // set the foreground.
        hotkeyFollows_ = false;
        return;
    }
    // The library hears nothing while a window of a program with more rights than ours is in
    // front; the hotkey still does. Only ever a show: a hotkey is registered only while the
    // screen is cleared.
    if (pressRunning_ || NextToggleHides_ != 0) return;
    RunPress(QueuedMessage{kNoWindow, HookNotifyMessage,
                           static_cast<std::uintptr_t>(settings_.HotkeyModifier),
                           static_cast<std::intptr_t>(settings_.HotkeyKey)});
    // This was the hotkey: none other follows for this press.
    hotkeyFollows_ = false;
}

bool ToggleController::IsPress(const QueuedMessage& message) const {
    const std::int32_t modifier = ModifierOf(message);
    if (modifier == settings_.HotkeyModifier && KeyOf(message) == settings_.HotkeyKey) {
        return true;
    }
    return modifier == settings_.MouseCode;
}

bool ToggleController::IsKeyForOwnBox(const QueuedMessage& message) {
    // The key that answers one of our boxes goes to the box: taken as a press as well, the
    // Esc that closes a box would bring back the screen the user just cleared.
    return IsKeyThatClosesBox(ModifierOf(message), KeyOf(message)) && boxes_.IsOwnBoxInFront();
}

void ToggleController::RunPress(const QueuedMessage& message) {
    pressRunning_ = true;
    lastPressByMouse_ =
        ModifierOf(message) == settings_.MouseCode &&
        !(KeyOf(message) == settings_.HotkeyKey && ModifierOf(message) == settings_.HotkeyModifier);
    hotkeyFollows_ = !lastPressByMouse_ && hotkey_.IsRegistered();
    const bool hide = NextToggleHides_ != 0;
    actions_.SetWindowsHidden(hide);
    if (hide) {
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
    NextToggleHides_ = hide ? 0 : 1;
    pressRunning_ = false;
    if (sessionEndingDuringPress_) {
        sessionEndingDuringPress_ = false;
        ShowBeforeClose();
    }
}

void ToggleController::SessionEnding() {
    if (pressRunning_) {
        sessionEndingDuringPress_ = true;
        return;
    }
    ShowBeforeClose();
}

void ToggleController::ShowBeforeClose() {
    if (NextToggleHides_ != 0) return;
    actions_.SetWindowsHidden(false);
    actions_.PutSavedVolumeBack();
    actions_.ShowTrayButtons();
    NextToggleHides_ = 1;
    hotkey_.Release();
}

}  // namespace hushpane
