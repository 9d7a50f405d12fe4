#pragma once

#include <functional>
#include <utility>

#include "platform/HotkeyRegistration.h"
#include "platform/MessageBoxes.h"
#include "platform/Types.h"
#include "settings/Settings.h"

namespace hushpane {

// While the screen is cleared, the trigger's key combination is also a system hotkey of the
// main window. Pressing a registered hotkey gives its window's program the right to set the
// foreground, which the input-hook library's notification does not: so the show can give the
// window the user worked in the keyboard focus again, wherever Windows handed the activation
// when everything went.
// https://devblogs.microsoft.com/oldnewthing/20090226-00/?p=19013
//
// The hotkey takes the key from the window in front, so it is given up while one of our boxes
// is open, whose keys must reach it, and taken again once the last of them has closed.
class TriggerHotkey {
  public:
    // window: the main window, which WM_HOTKEY goes to.
    TriggerHotkey(HotkeyRegistration& registration, MessageBoxes& boxes, const Settings& settings,
                  std::function<WindowHandle()> window);
    ~TriggerHotkey();
    TriggerHotkey(const TriggerHotkey&) = delete;
    TriggerHotkey& operator=(const TriggerHotkey&) = delete;

    // The last step of a hide press: registers the trigger as it is set now. A refusal changes
    // nothing else: another program may hold the combination.
    void Claim();
    // The show has used the right, or has no use for it; and at exit.
    void Release();

    bool IsRegistered() const { return registered_; }

  private:
    void Register();
    void Unregister();
    void BoxesOpen(bool anyOpen);

    HotkeyRegistration& registration_;
    MessageBoxes& boxes_;
    const Settings& settings_;
    std::function<WindowHandle()> window_;
    bool claimed_ = false;
    bool registered_ = false;
    bool boxOpen_ = false;
};

}  // namespace hushpane
