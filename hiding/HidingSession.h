#pragma once

#include <functional>
#include <string>

#include "hiding/AutoOpener.h"
#include "hiding/ClearedScreenWatch.h"
#include "hiding/ClearedScreens.h"
#include "hiding/HiddenRecordKeeper.h"
#include "hiding/ToggleActions.h"
#include "hiding/TrayHider.h"
#include "hiding/VolumeMuter.h"
#include "hiding/WindowHider.h"
#include "platform/Platform.h"
#include "settings/Settings.h"

namespace hushpane {

// Runs each step of a press on the screens it clears and brings back (`ClearedScreens`): the
// windows, the notification-area buttons and the volume a hide took, the watch that keeps the
// screen cleared, and the record that lets a later run bring all of it back if this one ends
// first.
//
// The toggle controller decides which press runs and which options it takes; this runs each
// step. The settings are read as each press runs, so a change on the pages counts from the
// next press on.
class HidingSession : public ToggleActions {
  public:
    // caption: the title of the box a failed pass of the notification area shows.
    // ownerWindow: the window that owns what auto-open opens.
    // pressByMouse: whether the press running now came from the mouse button, which gives no
    // right to set the foreground. frontDecided: a show has activated the window that was in
    // front, or has settled that it will not.
    HidingSession(Platform& platform, const Settings& settings, std::string caption,
                  std::function<WindowHandle()> ownerWindow, std::function<bool()> pressByMouse,
                  std::function<void()> frontDecided);

    // At start-up, before the first press: finds the notification area, and brings back what a
    // run that ended while the screen was cleared left hidden.
    void Begin();

    void SetWindowsHidden(bool hide) override;
    void MuteVolume() override;
    void HideTrayButtons() override;
    void ShowTrayButtons() override;
    void OpenAfterHide() override;
    void PutSavedVolumeBack() override;
    void UserInput() override;
    // The shell has started again ("TaskbarCreated"): a cleared screen's icons go again.
    void ShellRestarted();

    const ClearedScreens& screens() const { return screens_; }
    NotificationAreaWindows trayWindows() const { return trayHider_.TrayWindows(); }

  private:
    // Each step that changes what is hidden writes the record once: before its first window,
    // button or volume goes, and once a show pass has brought everything back. A screen that is
    // all back by then ends first.
    void RecordChanged();

    const Settings& settings_;
    std::function<WindowHandle()> ownerWindow_;
    std::function<bool()> pressByMouse_;
    ClearedScreens screens_;
    WindowHider windowHider_;
    ClearedScreenWatch watch_;
    TrayHider trayHider_;
    VolumeMuter muter_;
    HiddenRecordKeeper record_;
    AutoOpener opener_;
};

}  // namespace hushpane
