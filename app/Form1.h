#pragma once

#include <optional>

#include "hiding/HidingState.h"
#include "hiding/ToggleController.h"
#include "hiding/TrayHider.h"
#include "hiding/WindowHider.h"
#include "hook/HookBinding.h"
#include "platform/Platform.h"
#include "settings/Settings.h"

namespace hushpane {

// The main window's logic: its creation, activation and close handlers, the message event
// that feeds the toggle controller, and the actions a press runs. The Win32 side creates the
// real window and calls these handlers; the native tests call them against fakes.
class TForm1 : public ToggleActions {
  public:
    explicit TForm1(Platform& platform);

    // The native handle of the main window, set by the window host before FormCreate runs.
    WindowHandle Handle = kNoWindow;

    // Returns the exit code when start-up must end here (the message has been shown).
    std::optional<int> FormCreate();
    void FormActivate();
    void FormClose();
    void ApplicationEvents1Message(const QueuedMessage& Msg, bool& Handled);

    void SetWindowsHidden(bool hide) override;
    void ToggleMute() override;
    void HideTrayButtons() override;
    void ShowTrayButtons() override;
    void OpenAfterHide() override;

    void FindTrayWindows();
    void LoadSettings();

    Settings& settings() { return settings_; }
    HidingState& hidingState() { return hiding_; }
    bool NextToggleHides() const { return toggle_.NextToggleHides(); }

  private:
    Platform& platform_;
    Settings settings_;
    HidingState hiding_;
    WindowHider windowHider_;
    TrayHider trayHider_;
    HookBinding hookBinding_;
    ToggleController toggle_;
};

}  // namespace hushpane
