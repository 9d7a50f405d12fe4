#pragma once

#include "hiding/HidingState.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Window classes of the classic taskbar and its notification area.
inline constexpr const char* kTaskbarClass = "Shell_TrayWnd";
inline constexpr const char* kTrayNotifyClass = "TrayNotifyWnd";
inline constexpr const char* kSysPagerClass = "SysPager";
inline constexpr const char* kToolbarClass = "ToolbarWindow32";
inline constexpr const char* kChevronClass = "Button";

// Empties the notification area on a hide and fills it again on the next show.
class TrayHider {
  public:
    TrayHider(WindowManager& windows, HidingState& state) : windows_(windows), state_(state) {}

    // Finds the taskbar and the notification area's toolbar. No step tests its result: a
    // missing window is passed on as the next parent, which then searches the top level.
    void FindTrayWindows();

  private:
    WindowManager& windows_;
    HidingState& state_;
};

}  // namespace hushpane
