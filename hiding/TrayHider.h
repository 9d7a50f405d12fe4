#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hiding/HidingState.h"
#include "hiding/ShellMessenger.h"
#include "hiding/TrayButtonRecord.h"
#include "platform/CodePage.h"
#include "platform/MessageBoxes.h"
#include "platform/Processes.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Window classes of the classic taskbar and its notification area.
inline constexpr const char* kTaskbarClass = "Shell_TrayWnd";
inline constexpr const char* kTrayNotifyClass = "TrayNotifyWnd";
inline constexpr const char* kSysPagerClass = "SysPager";
inline constexpr const char* kToolbarClass = "ToolbarWindow32";
inline constexpr const char* kChevronClass = "Button";

// Shown when the notification area's toolbar exists but no process owning it can be named.
inline constexpr const char* kTrayProcessIdUnknownText = "不能得到系统托盘的进程ID";

// Empties the notification area on a hide and fills it again on the next show.
class TrayHider {
  public:
    // caption: the title of the message box a failed hide pass shows. recordBeforeHiding runs
    // once the buttons to hide are listed and before the first of them goes.
    TrayHider(WindowManager& windows, Processes& processes, CodePage& codePage, MessageBoxes& boxes,
              HidingState& state, std::string caption, std::function<void()> recordBeforeHiding)
        : windows_(windows),
          processes_(processes),
          codePage_(codePage),
          boxes_(boxes),
          state_(state),
          caption_(std::move(caption)),
          recordBeforeHiding_(std::move(recordBeforeHiding)) {}

    // Finds the taskbar and the notification area's toolbar. No step tests its result: a
    // missing window is passed on as the next parent, which then searches the top level.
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
    std::vector<std::int32_t> ListButtonsToHide(ShellMessenger& shell, RemoteProcess& process);
    void ListButton(ShellMessenger& shell, RemoteProcess& process, const TrayButtonLayout& layout,
                    std::uint64_t recordBuffer, std::intptr_t index,
                    std::vector<std::int32_t>& toHide);
    void FindChevron();
    void RelayoutTaskbar(ShellMessenger& shell);

    WindowManager& windows_;
    Processes& processes_;
    CodePage& codePage_;
    MessageBoxes& boxes_;
    HidingState& state_;
    std::string caption_;
    std::function<void()> recordBeforeHiding_;
};

}  // namespace hushpane
