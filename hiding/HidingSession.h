#pragma once

#include <functional>
#include <string>

#include "hiding/AutoOpener.h"
#include "hiding/ClearedScreenWatch.h"
#include "hiding/HiddenRecordKeeper.h"
#include "hiding/HidingState.h"
#include "hiding/ToggleActions.h"
#include "hiding/TrayHider.h"
#include "hiding/VolumeMuter.h"
#include "hiding/WindowHider.h"
#include "platform/Platform.h"
#include "settings/Settings.h"

namespace hushpane {

// Everything a cleared screen holds, from the hide press to the show press: the windows, the
// notification-area buttons and the volume it took, the watch that keeps the screen cleared,
// and the record that lets a later run bring all of it back if this one ends first.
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

    // Before the program ends: waits for the notification area's passes still under way and
    // what follows them, the record's removal included once the last show pass has ended.
    void Finish();

    const HidingState& state() const { return state_; }

  private:
    // Each step that changes what is hidden writes the record once: before its first window,
    // button or volume goes, and once a show pass has brought everything back.
    void RecordChanged() { record_.Save(); }

    BackgroundWorker& worker_;
    const Settings& settings_;
    std::function<WindowHandle()> ownerWindow_;
    std::function<bool()> pressByMouse_;
    HidingState state_;
    WindowHider windowHider_;
    ClearedScreenWatch watch_;
    TrayHider trayHider_;
    VolumeMuter muter_;
    HiddenRecordKeeper record_;
    AutoOpener opener_;
};

}  // namespace hushpane
