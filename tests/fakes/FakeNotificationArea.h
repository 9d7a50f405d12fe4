#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/NotificationArea.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// A notification area that answers from a plain list of buttons and logs what each pass asks
// of it: "list buttons", "ask button <command>", "hide button <command>",
// "show button <command>", "hide icon <uid>", "show icon <uid>", "relayout", and "end of pass"
// when the pass goes. A button with an icon stands for an icon of a taskbar that draws them
// itself, and is changed by that icon only.
class FakeNotificationArea : public NotificationArea {
  public:
    explicit FakeNotificationArea(CallLog& log) : log_(log) {}

    // What FindWindows and FindChevron find.
    NotificationAreaWindows windows;
    WindowHandle chevron = kNoWindow;
    // The toolbar's buttons in its order; hiding and showing change them.
    std::vector<TrayButton> buttons;
    // How many of the buttons a pass lists before it loses the shell (the shell stops
    // answering, or its memory is out of this program's reach); all when unset.
    std::optional<std::size_t> reachable;
    // Buttons the toolbar will not hide: they stay as they are.
    std::vector<std::int32_t> refusingToHide;
    // Icons the shell no longer holds, or will not change for us: it refuses them.
    std::vector<ShellDrawnIcon> refusingIcons;
    // The windows each pass was begun with, in order.
    std::vector<NotificationAreaWindows> passes;

    // The commands of the hidden buttons, in toolbar order.
    std::vector<std::int32_t> HiddenCommands() const;

    NotificationAreaWindows FindWindows() override { return windows; }
    WindowHandle FindChevron(WindowHandle taskbar) override {
        return taskbar == windows.taskbar ? chevron : kNoWindow;
    }
    std::unique_ptr<NotificationAreaPass> BeginPass(
        const NotificationAreaWindows& passWindows) override;

  private:
    friend class FakeNotificationAreaPass;
    TrayButton* ButtonWith(std::int32_t command);
    TrayButton* ButtonWith(const ShellDrawnIcon& icon);

    CallLog& log_;
};

}  // namespace hushpane::fake
