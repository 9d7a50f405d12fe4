#pragma once

#include <cstdint>
#include <optional>

#include "app/TrayIconKeeper.h"
#include "hiding/AutoOpener.h"
#include "hiding/ClearedScreenWatch.h"
#include "hiding/HiddenRecordKeeper.h"
#include "hiding/HidingState.h"
#include "hiding/ToggleController.h"
#include "hiding/TrayHider.h"
#include "hiding/VolumeMuter.h"
#include "hiding/WindowHider.h"
#include "hook/HookBinding.h"
#include "platform/Platform.h"
#include "platform/controls/Layout.h"
#include "platform/controls/PageControl.h"
#include "settings/HotkeyPage.h"
#include "settings/OptionsPage.h"
#include "settings/Settings.h"
#include "settings/SettingsStore.h"
#include "settings/StartupShortcut.h"

namespace hushpane {

// The main window's logic: its creation, showing, activation and close handlers, the message
// event that feeds the toggle controller, the actions a press runs, and the pages. The Win32
// side creates the real window from Layout() and calls these handlers; the native tests call
// them against fakes.
class TForm1 : public ToggleActions {
  public:
    explicit TForm1(Platform& platform);

    // The native handle of the main window, set by the window host before FormCreate runs.
    WindowHandle Handle = kNoWindow;

    // Returns the exit code when start-up must end here (the message has been shown).
    std::optional<int> FormCreate();
    void FormActivate();
    // False when the page showing could not be saved: then the window stays open, bound to
    // the input-hook library again, so the user can retry once the file is free.
    bool FormClose();
    // Windows is ending the session: the page showing is saved as at a close, but a file that
    // cannot be written says nothing, since no box may hold up the logoff.
    void FormEndSession();
    void ApplicationEvents1Message(const QueuedMessage& Msg);
    // The window exists: its notification-area icon goes up.
    void ShowTrayIcon();
    // The shell has (re)started and lost every icon.
    void TaskbarCreated();

    void SetWindowsHidden(bool hide) override;
    void ToggleMute() override;
    void HideTrayButtons() override;
    void ShowTrayButtons() override;
    void OpenAfterHide() override;
    void PutSavedVolumeBack() override;

    void FindTrayWindows();
    [[nodiscard]] SettingsFileOutcome LoadSettings();

    // The window as its designer laid it out, with the models of its controls.
    controls::WindowLayout Layout();

    Settings& settings() { return settings_; }
    HidingState& hidingState() { return hiding_; }
    bool NextToggleHides() const { return toggle_.NextToggleHides(); }
    OptionsPage& optionsPage() { return options_; }
    HotkeyPage& hotkeyPage() { return hotkey_; }
    controls::PageControl& pages() { return PageControl1; }

  private:
    // Shows a settings file error in the error box, as the framework shows an error that ends
    // an event handler; the program goes on. True when there was one.
    bool ShowingError(const SettingsFileOutcome& outcome);
    bool IsKeyTypedIntoHotkeyBox(const QueuedMessage& Msg) const;
    [[nodiscard]] SettingsFileOutcome SavePageShowing();

    Platform& platform_;
    Settings settings_;
    HidingState hiding_;
    controls::FocusScope focus_;
    SettingsStore store_;
    StartupShortcut startupShortcut_;
    OptionsPage options_;
    HotkeyPage hotkey_;
    controls::TabSheet TabSheet3;  // the About page
    controls::PageControl PageControl1{focus_};
    WindowHider windowHider_;
    ClearedScreenWatch watch_;
    TrayHider trayHider_;
    VolumeMuter muter_;
    HiddenRecordKeeper record_;
    AutoOpener opener_;
    HookBinding hookBinding_;
    ToggleController toggle_;
    TrayIconKeeper TrayIcon1;
};

}  // namespace hushpane
