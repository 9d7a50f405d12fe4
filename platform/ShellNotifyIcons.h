#pragma once

#include <optional>

#include "platform/NotificationArea.h"

namespace hushpane {

// Requests to the shell about any program's notification icon, named as its program named it.
// Each may wait on the shell, so they are made off the user-interface thread.
class ShellNotifyIcons {
  public:
    virtual ~ShellNotifyIcons() = default;

    // Whether the shell holds that icon; changes nothing.
    virtual bool Holds(const ShellDrawnIcon& icon) = 0;
    // False when the shell refused.
    virtual bool SetHidden(const ShellDrawnIcon& icon, bool hidden) = 0;
    // Whether the shell shows the icon on the taskbar now; nothing where the system cannot
    // tell.
    virtual std::optional<bool> IsDisplayed(const ShellDrawnIcon& icon) = 0;
};

}  // namespace hushpane
