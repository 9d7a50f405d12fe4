#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hiding/HidingState.h"
#include "platform/MessageBoxes.h"
#include "platform/NotificationArea.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Shown when the notification area's toolbar exists but no process owning it can be named.
inline constexpr const char* kTrayProcessIdUnknownText = "不能得到系统托盘的进程ID";

// Empties the notification area on a hide and fills it again on the next show.
class TrayHider {
  public:
    // caption: the title of the message box a failed hide pass shows. recordBeforeHiding runs
    // once the buttons to hide are listed and before the first of them goes.
    TrayHider(WindowManager& windows, NotificationArea& area, MessageBoxes& boxes,
              HidingState& state, std::string caption, std::function<void()> recordBeforeHiding)
        : windows_(windows),
          area_(area),
          boxes_(boxes),
          state_(state),
          caption_(std::move(caption)),
          recordBeforeHiding_(std::move(recordBeforeHiding)) {}

    // Finds the taskbar and the notification area's toolbar.
    void FindTrayWindows();

    // Hides every button of the notification area except the volume and network ones, and the
    // chevron beside them, remembering what it hid.
    void HideTrayButtons();
    // Shows again exactly the buttons and the chevron the hide passes took away.
    void ShowTrayButtons();
    // Shows the buttons a run that ended while the screen was cleared had hidden, if the same
    // shell process still owns the notification area and they are still hidden.
    void ShowLeftoverButtons(std::uint32_t shellProcessId,
                             const std::vector<std::int32_t>& commands);

  private:
    std::vector<std::int32_t> ListButtonsToHide(NotificationAreaPass& pass);
    void FindChevron();
    NotificationAreaWindows TrayWindows() const;

    WindowManager& windows_;
    NotificationArea& area_;
    MessageBoxes& boxes_;
    HidingState& state_;
    std::string caption_;
    std::function<void()> recordBeforeHiding_;
};

}  // namespace hushpane
