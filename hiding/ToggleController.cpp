#include "hiding/ToggleController.h"

#include "hiding/BoxClosingKeys.h"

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
    if (message.message != HookNotifyMessage) return;
    // Decided as the key arrives: by the time a held press is looked at, the box it closed
    // is gone.
    if (IsKeyForOwnBox(message)) return;
    if (pressRunning_) {
        heldDuringPress_.push_back(message);
        return;
    }
    if (IsPress(message)) RunPress(message);
    while (!heldDuringPress_.empty()) {
        const QueuedMessage held = heldDuringPress_.front();
        heldDuringPress_.pop_front();
        if (IsPress(held)) RunPress(held);
    }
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
    const bool hide = NextToggleHides_ != 0;
    actions_.SetWindowsHidden(hide);
    if (settings_.MuteWhileHidden != 0) actions_.ToggleMute();
    if (hide) {
        actions_.HideTrayButtons();
        if (settings_.AutoOpen != 0) actions_.OpenAfterHide();
    } else {
        actions_.ShowTrayButtons();
    }
    NextToggleHides_ = hide ? 0 : 1;
    pressRunning_ = false;
}

void ToggleController::ShowBeforeClose() {
    if (NextToggleHides_ != 0) return;
    actions_.SetWindowsHidden(false);
    actions_.PutSavedVolumeBack();
    actions_.ShowTrayButtons();
    NextToggleHides_ = 1;
}

}  // namespace hushpane
