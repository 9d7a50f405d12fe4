/*
 * Answers a pass over the notification area from the test's list of buttons. Beginning a pass
 * notes the windows it was given and returns an object that works directly on the area, so changes
 * made in one pass are still there in the next. Each request is logged before its outcome is
 * decided, which keeps refused ones visible too. Buttons are looked up either by command or by
 * icon, and the two lookups never find the same button.
 */
#include "tests/fakes/FakeNotificationArea.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace hushpane::fake {

class FakeNotificationAreaPass : public NotificationAreaPass {
  public:
    explicit FakeNotificationAreaPass(FakeNotificationArea& area) : area_(area) {}
    ~FakeNotificationAreaPass() override { area_.log_.Add("end of pass"); }
    FakeNotificationAreaPass(const FakeNotificationAreaPass&) = delete;
    FakeNotificationAreaPass& operator=(const FakeNotificationAreaPass&) = delete;

    std::vector<TrayButton> ListButtons() override {
        area_.log_.Add("list buttons");
        // With five buttons and reachable at 2, the pass lists the first two; when reachable is
        // unset, SIZE_MAX leaves the list's own size as the limit.
        const std::size_t count =
            std::min(area_.buttons.size(), area_.reachable.value_or(SIZE_MAX));
        return {area_.buttons.begin(), area_.buttons.begin() + static_cast<long>(count)};
    }

    std::optional<bool> IsButtonHidden(std::int32_t command) override {
        area_.log_.Add("ask button " + std::to_string(command));
        const TrayButton* button = area_.ButtonWith(command);
        // No such button gives an empty answer, which a caller must tell apart from false, meaning
        // the button is there and visible.
        if (!button) return std::nullopt;
        return button->hidden;
    }

    void SetButtonHidden(std::int32_t command, bool hidden) override {
        area_.log_.Add((hidden ? "hide button " : "show button ") + std::to_string(command));
        const auto& refusing = area_.refusingToHide;
        // Nothing is returned to the caller, so a refusal shows only when the button's state is
        // read again.
        if (std::find(refusing.begin(), refusing.end(), command) != refusing.end()) return;
        if (TrayButton* button = area_.ButtonWith(command)) button->hidden = hidden;
    }

    bool SetIconHidden(const ShellDrawnIcon& icon, bool hidden) override {
        area_.log_.Add((hidden ? "hide icon " : "show icon ") + std::to_string(icon.uid));
        const auto& refusing = area_.refusingIcons;
        if (std::find(refusing.begin(), refusing.end(), icon) != refusing.end()) return false;
        TrayButton* button = area_.ButtonWith(icon);
        // An icon that matches no button is answered like a refused one, with false.
        if (button == nullptr) return false;
        button->hidden = hidden;
        return true;
    }

    void RelayOut() override { area_.log_.Add("relayout"); }

  private:
    FakeNotificationArea& area_;
};

std::unique_ptr<NotificationAreaPass> FakeNotificationArea::BeginPass(
    const NotificationAreaWindows& passWindows) {
    passes.push_back(passWindows);
    // The pass keeps a reference to this area, so the area must outlive it.
    return std::make_unique<FakeNotificationAreaPass>(*this);
}

std::vector<std::int32_t> FakeNotificationArea::HiddenCommands() const {
    std::vector<std::int32_t> hidden;
    for (const TrayButton& button : buttons) {
        if (button.hidden) hidden.push_back(button.command);
    }
    return hidden;
}

// Skips buttons that carry an icon, even if their command matches. The pointer leads into buttons
// itself, so writing through it changes the test's list, and it holds only until that vector is
// resized.
TrayButton* FakeNotificationArea::ButtonWith(std::int32_t command) {
    const auto button =
        std::find_if(buttons.begin(), buttons.end(),
                     [command](const TrayButton& b) { return !b.icon && b.command == command; });
    return button == buttons.end() ? nullptr : &*button;
}

TrayButton* FakeNotificationArea::ButtonWith(const ShellDrawnIcon& icon) {
    // The shell knows an icon by its window and number, or by its GUID.
    const auto button = std::find_if(buttons.begin(), buttons.end(), [&icon](const TrayButton& b) {
        return b.icon && b.icon->NamesSameIcon(icon);
    });
    return button == buttons.end() ? nullptr : &*button;
}

}  // namespace hushpane::fake
