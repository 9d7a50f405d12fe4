#include "hiding/ToggleController.h"

namespace hushpane {

void ToggleController::HandleQueuedMessage(const QueuedMessage& message) {
    if (message.message != HookNotifyMessage) return;
    if (pressRunning_) {
        heldDuringPress_.push_back(message);
        return;
    }
    if (IsPress(message)) RunPress();
    while (!heldDuringPress_.empty()) {
        const QueuedMessage held = heldDuringPress_.front();
        heldDuringPress_.pop_front();
        if (IsPress(held)) RunPress();
    }
}

bool ToggleController::IsPress(const QueuedMessage& message) const {
    // Both parameters are compared over their low 32 bits, the width the library posts.
    const auto modifier = static_cast<std::int32_t>(message.wParam);
    const auto key = static_cast<std::int32_t>(message.lParam);
    if (modifier == settings_.HotkeyModifier && key == settings_.HotkeyKey) return true;
    return modifier == settings_.MouseCode;
}

void ToggleController::RunPress() {
    pressRunning_ = true;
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

}  // namespace hushpane
