#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Types.h"

namespace hushpane {

// The windows of the classic taskbar's notification area; kNoWindow for what is missing.
struct NotificationAreaWindows {
    WindowHandle taskbar = kNoWindow;
    // The toolbar that holds the notification icons' buttons.
    WindowHandle toolbar = kNoWindow;

    bool operator==(const NotificationAreaWindows&) const = default;
};

// An icon of a taskbar that draws its notification area itself (Windows 11, Wine's desktop), as
// its program named it to the shell: by a window of the program's and the icon's number there,
// or by a GUID the shell ties to the program's executable.
struct ShellDrawnIcon {
    // kNoWindow for an icon named by its GUID.
    WindowHandle window = kNoWindow;
    std::uint32_t uid = 0;
    // "{...}" for an icon named by its GUID; empty otherwise.
    std::string guid;
    // The program's executable as the shell's list names it.
    std::string executable;

    // Whether both name the same icon, as the shell knows icons: by window and number, or by
    // GUID.
    bool NamesSameIcon(const ShellDrawnIcon& other) const {
        return window == other.window && uid == other.uid && guid == other.guid;
    }
    bool operator==(const ShellDrawnIcon&) const = default;
};

// One icon of the notification area: a button of the classic toolbar, or one the shell draws.
struct TrayButton {
    // The identifier the classic toolbar knows the button by.
    std::int32_t command = 0;
    // Its tooltip in the ANSI code page; empty when it cannot be read.
    std::string text;
    // Hidden already, or the shell would not say that it is not.
    bool hidden = false;
    // Set where the taskbar draws its icons itself: the icon is named by this, not by command.
    std::optional<ShellDrawnIcon> icon;

    bool operator==(const TrayButton&) const = default;
};

// One pass over the notification area: a hide, a show or the replay of a record. The first
// request the shell lets run out of time marks it as not answering for the rest of the pass:
// later questions get no answer at once, and what is asked of it waits in its queue until it
// runs again. So a hung shell costs a pass one time limit at most.
class NotificationAreaPass {
  public:
    virtual ~NotificationAreaPass() = default;

    // The toolbar's buttons in its order, as far as the shell lists them: a button whose
    // description cannot be read is left out, and a shell that stops answering ends the list
    // there. Empty when the shell's memory is out of this program's reach. Where the taskbar has
    // no classic toolbar, the icons the shell's own list names that the shell holds now.
    virtual std::vector<TrayButton> ListButtons() = 0;
    // Nothing when the shell does not say.
    virtual std::optional<bool> IsButtonHidden(std::int32_t command) = 0;
    virtual void SetButtonHidden(std::int32_t command, bool hidden) = 0;
    // An icon the shell draws itself; false when the shell refused: it holds no such icon (any
    // more), or the icon is named by a GUID of another program's.
    virtual bool SetIconHidden(const ShellDrawnIcon& icon, bool hidden) = 0;
    // Has the taskbar lay its notification area out again, closing or reopening the gaps.
    virtual void RelayOut() = 0;
};

// The notification area of the shell's taskbar, by whichever route the taskbar offers: the
// classic toolbar where there is one, the shell's own list of icons where it draws them itself.
class NotificationArea {
  public:
    virtual ~NotificationArea() = default;

    virtual NotificationAreaWindows FindWindows() = 0;
    // The button beside the icons that shows the ones the shell keeps out of sight, in the
    // notification area of that taskbar; kNoWindow when there is none.
    virtual WindowHandle FindChevron(WindowHandle taskbar) = 0;
    // Whatever the pass holds in the shell's process it keeps until it goes.
    virtual std::unique_ptr<NotificationAreaPass> BeginPass(
        const NotificationAreaWindows& windows) = 0;
};

}  // namespace hushpane
