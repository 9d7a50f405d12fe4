#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hiding/ClearedScreens.h"
#include "platform/BackgroundWorker.h"
#include "platform/MessageBoxes.h"
#include "platform/NotificationArea.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Shown when the notification area's toolbar exists but no process owning it can be named.
inline constexpr const char* kTrayProcessIdUnknownText = "不能得到系统托盘的进程ID";

// Empties the notification area on a hide and fills it again on the next show.
//
// Every talk with the shell runs on the worker, so a shell that is slow (at logon, under load)
// holds up no press, and is waited for long enough to be emptied all the same. The decisions and
// the screens stay on the user-interface thread: the worker lists the buttons, this decides which
// go, has the record written, and only then has the worker hide them. The worker takes its work
// in turn, so a show given while a hide is under way brings back exactly what that hide took.
class TrayHider {
  public:
    // screens: where a pass finds, once it is back, the screen it was for. caption: the title of
    // the message box a failed hide pass shows. recordChanged runs once the buttons to hide are
    // listed, before the first of them goes, and once those shown again are back.
    TrayHider(WindowManager& windows, NotificationArea& area, MessageBoxes& boxes,
              BackgroundWorker& worker, ClearedScreens& screens, std::string caption,
              std::function<void()> recordChanged)
        : windows_(windows),
          area_(area),
          boxes_(boxes),
          jobs_(worker),
          screens_(screens),
          caption_(std::move(caption)),
          recordChanged_(std::move(recordChanged)) {}

    // Finds the taskbar and the notification area's toolbar.
    void FindTrayWindows();
    // As last found: they live for the run, or until the shell restarts.
    NotificationAreaWindows TrayWindows() const { return {taskbar_, toolbar_}; }

    // Hides every button of the notification area except the volume and network ones, and the
    // chevron beside them, into screen.
    void HideTrayButtons(ClearedScreen& screen);
    // Shows again exactly the buttons and the chevron screen took away; once they are back, the
    // screen holds them no more.
    void ShowTrayButtons(ClearedScreen& screen);
    // Shows the buttons a run that ended while the screen was cleared had hidden, if the same
    // shell process still owns the notification area and they are still hidden. done runs once
    // that is over, at once when there is nothing to do.
    void ShowLeftoverButtons(std::uint32_t shellProcessId,
                             const std::vector<std::int32_t>& commands, std::function<void()> done);

  private:
    // What the worker found in one hide's listing pass.
    struct Listing {
        std::vector<TrayButton> buttons;
        WindowHandle chevron = kNoWindow;
    };

    void HideListed(std::uint32_t screenId, const Listing& listing);
    std::vector<std::int32_t> ChooseButtonsToHide(const std::vector<TrayButton>& buttons);
    // One pass that changes the notification area, on the worker: changes run in it, then the
    // taskbar lays the area out again, then done runs here.
    void RunChangingPass(std::function<void(NotificationAreaPass&)> changes,
                         std::function<void()> done);

    WindowManager& windows_;
    NotificationArea& area_;
    MessageBoxes& boxes_;
    BackgroundJobs jobs_;
    ClearedScreens& screens_;
    std::string caption_;
    std::function<void()> recordChanged_;
    // Found once at start-up, and again when the shell has restarted.
    WindowHandle taskbar_ = kNoWindow;
    WindowHandle toolbar_ = kNoWindow;
};

}  // namespace hushpane
