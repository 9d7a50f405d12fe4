#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <utility>
#include <vector>

#include "hiding/HidingState.h"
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
// the state stay on the user-interface thread: the worker lists the buttons, this decides which
// go, has the record written, and only then has the worker hide them. The worker takes its work
// in turn, so a show given while a hide is under way brings back exactly what that hide took.
class TrayHider {
  public:
    // caption: the title of the message box a failed hide pass shows. recordChanged runs once
    // the buttons to hide are listed, before the first of them goes, and once those shown again
    // are back.
    TrayHider(WindowManager& windows, NotificationArea& area, MessageBoxes& boxes,
              BackgroundWorker& worker, HidingState& state, std::string caption,
              std::function<void()> recordChanged)
        : windows_(windows),
          area_(area),
          boxes_(boxes),
          worker_(worker),
          state_(state),
          caption_(std::move(caption)),
          recordChanged_(std::move(recordChanged)) {}

    // Finds the taskbar and the notification area's toolbar.
    void FindTrayWindows();

    // Hides every button of the notification area except the volume and network ones, and the
    // chevron beside them, remembering what it hid.
    void HideTrayButtons();
    // Shows again exactly the buttons and the chevron the hide passes took away.
    void ShowTrayButtons();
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
        // Cleared by a show that comes before the listing is back: then nothing goes.
        bool wanted = true;
    };

    void HideListed();
    std::vector<std::int32_t> ChooseButtonsToHide(const std::vector<TrayButton>& buttons);
    NotificationAreaWindows TrayWindows() const;

    WindowManager& windows_;
    NotificationArea& area_;
    MessageBoxes& boxes_;
    BackgroundWorker& worker_;
    HidingState& state_;
    std::string caption_;
    std::function<void()> recordChanged_;
    // The listings under way, oldest first: each is filled by the worker and taken back here in
    // turn. A list, so that one being filled stays where it is while others come and go.
    std::list<Listing> listings_;
};

}  // namespace hushpane
