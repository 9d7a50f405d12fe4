#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hiding/ClearedScreens.h"
#include "platform/BackgroundWorker.h"
#include "platform/MessageBoxes.h"
#include "platform/NotificationArea.h"
#include "platform/Ticker.h"
#include "platform/WindowManager.h"

namespace hushpane {

// Shown when the notification area's toolbar exists but no process owning it can be named.
inline constexpr const char* kTrayProcessIdUnknownText = "不能得到系统托盘的进程ID";

// Empties the notification area on a hide and fills it again on the next show, by whichever
// route the taskbar offers (the classic toolbar's buttons, or the icons of a taskbar that draws
// them itself): one rule decides which go, whatever the route.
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
              BackgroundWorker& worker, Tickers& tickers, ClearedScreens& screens,
              std::string caption, std::function<void()> recordChanged)
        : windows_(windows),
          area_(area),
          boxes_(boxes),
          jobs_(worker),
          hideAgainTicker_(tickers.MakeTicker()),
          screens_(screens),
          caption_(std::move(caption)),
          recordChanged_(std::move(recordChanged)) {}

    // Finds the taskbar and the notification area's toolbar.
    void FindTrayWindows();
    // As last found: they live for the run, or until the shell restarts.
    NotificationAreaWindows TrayWindows() const { return {taskbar_, toolbar_}; }

    // Hides every icon of the notification area except the volume and network ones, and the
    // chevron beside them, into screen.
    void HideTrayButtons(ClearedScreen& screen);
    // Shows again exactly the icons and the chevron screen took away, those of the toolbar only
    // while the shell that had them still owns it, the others only while their window is still
    // the one they were hidden from; once they are back, the screen holds them no more.
    void ShowTrayButtons(ClearedScreen& screen);
    // Shows what a run that ended while the screen was cleared had hidden, by the same rule: the
    // toolbar's buttons if the same shell process still owns the notification area and they are
    // still hidden, the other icons while their window is still the same. done runs once that is
    // over, at once when there is nothing to do.
    void ShowLeftoverButtons(std::uint32_t shellProcessId,
                             const std::vector<std::int32_t>& commands,
                             const std::vector<RecordedTrayIcon>& icons,
                             std::function<void()> done);
    // The shell has started again ("TaskbarCreated") and its programs add their icons again,
    // shown. While a screen is cleared they go again, over the next seconds as the programs get
    // to it, and whatever goes comes back at the next show.
    void ShellRestarted();

  private:
    // What the worker found in one hide's listing pass.
    struct Listing {
        std::vector<TrayButton> buttons;
        WindowHandle chevron = kNoWindow;
    };

    using RefusedIcons = std::vector<ShellDrawnIcon>;

    // lookingAgain: the listing follows a hide the shell refused for an icon last time's window
    // no longer holds; it is made once.
    void ListAndHide(ClearedScreen& screen, bool lookingAgain);
    void HideListed(std::uint32_t screenId, const Listing& listing, bool lookingAgain);
    void IconsRefused(std::uint32_t screenId, const RefusedIcons& refused, bool lookingAgain);
    std::vector<TrayButton> ChooseButtonsToHide(const std::vector<TrayButton>& buttons);
    void HideAgain();
    // One pass that changes the notification area, on the worker: changes run in it and say
    // which icons the shell refused, then the taskbar lays the area out again, then done runs
    // here.
    void RunChangingPass(std::function<RefusedIcons(NotificationAreaPass&)> changes,
                         std::function<void(const RefusedIcons&)> done);

    WindowManager& windows_;
    NotificationArea& area_;
    MessageBoxes& boxes_;
    BackgroundJobs jobs_;
    std::unique_ptr<Ticker> hideAgainTicker_;
    ClearedScreens& screens_;
    std::string caption_;
    std::function<void()> recordChanged_;
    // Found once at start-up, and again when the shell has restarted.
    WindowHandle taskbar_ = kNoWindow;
    WindowHandle toolbar_ = kNoWindow;
    // The screen that goes again after a shell restart, and how many more times.
    std::uint32_t hideAgainScreenId_ = 0;
    int hideAgainPassesLeft_ = 0;
};

}  // namespace hushpane
