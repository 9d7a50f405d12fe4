#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/NotificationArea.h"
#include "platform/NotifyIconList.h"
#include "platform/RunningPrograms.h"
#include "platform/ShellNotifyIcons.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Finds the icons of a taskbar that draws its notification area itself, where no toolbar can be
// read: the shell's own list names each icon's program and number, and the shell says which
// window of that program holds it when asked with the window. Nothing here runs code in the
// shell's process or reads its memory, so it serves a 32-bit build on 64-bit Windows too.
//
// Lives for the run and is used from the worker's thread only: it remembers, for each icon,
// the window that held it last time, so a later press asks the shell nothing to find it.
class ShellDrawnIconFinder {
  public:
    ShellDrawnIconFinder(NotifyIconList& list, RunningPrograms& programs, WindowManager& windows,
                         ShellNotifyIcons& shell)
        : list_(list), programs_(programs), windows_(windows), shell_(shell) {}

    // The icons the list names whose program runs and that the shell holds now, in the list's
    // order, each once, with its first tooltip. One listed on the taskbar that the shell does
    // not display is one its own program hid: it comes as hidden. Empty without a list.
    std::vector<TrayButton> ListIcons();
    // False when the shell refused; the window that held the icon is then asked afresh next
    // time.
    bool SetHidden(const ShellDrawnIcon& icon, bool hidden);

  private:
    // The program's file name as compared, and the icon's number.
    using IconKey = std::pair<std::string, std::uint32_t>;
    // The processes of each listed program's file name, and their windows once asked for.
    struct Programs;

    WindowHandle FindWindowHolding(const IconKey& key, Programs& running);

    NotifyIconList& list_;
    RunningPrograms& programs_;
    WindowManager& windows_;
    ShellNotifyIcons& shell_;
    std::map<IconKey, WindowHandle> lastWindow_;
};

}  // namespace hushpane
