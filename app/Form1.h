#pragma once

#include <cstdint>
#include <optional>

#include "app/TrayIconKeeper.h"
#include "hiding/HidingSession.h"
#include "hiding/ToggleController.h"
#include "hiding/TriggerHotkey.h"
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
// event that hands the presses to the toggle controller, and the pages. The Win32 side creates
// the real window from Layout() and calls these handlers; the native tests call them against
// fakes. The names are the window designer's (TForm1, CheckBox10, Edit4): the window's
// behaviour is laid down and tested control by control under them.
class TForm1 {
  public:
    explicit TForm1(Platform& platform);

    // The native handle of the main window, set by the window host before FormCreate runs.
    WindowHandle Handle = kNoWindow;

    // Returns the exit code when start-up must end here (the message has been shown).
    std::optional<int> FormCreate();
    void FormActivate();
    // False when the page showing could not be saved: then the window stays open, bound to
    // the input-hook library again, so the user can retry once the file is free. False too in
    // the middle of a press, whose end asks for the close again.
    bool FormClose();
    // A second start of the program asks for a cleared screen back, the one way back for a user
    // whose trigger no longer reaches us. True when a screen is cleared: its show follows.
    bool ShowAskedBySecondStart();
    // Windows asks whether the session may end: a cleared screen comes back first, without a
    // wait, and the session may end.
    void FormQueryEndSession();
    // Windows is ending the session: the page showing is saved as at a close, but a file that
    // cannot be written says nothing, since no box may hold up the logoff.
    void FormEndSession();
    void ApplicationEvents1Message(const QueuedMessage& Msg);
    // The window exists: its notification-area icon goes up.
    void ShowTrayIcon();
    // The shell has (re)started and lost every icon: ours goes up again, and while the screen is
    // cleared the icons its programs add again go.
    void TaskbarCreated();

    [[nodiscard]] SettingsFileOutcome LoadSettings();

    // The window as its designer laid it out, with the models of its controls.
    controls::WindowLayout Layout();

    Settings& settings() { return settings_; }
    const ClearedScreens& screens() const { return session_.screens(); }
    NotificationAreaWindows trayWindows() const { return session_.trayWindows(); }
    bool NextToggleHides() const { return toggle_.NextToggleHides(); }
    OptionsPage& optionsPage() { return options_; }
    HotkeyPage& hotkeyPage() { return hotkey_; }
    controls::PageControl& pages() { return PageControl1; }

  private:
    // Shows a settings file error in the error box, and the program goes on. True when there
    // was one.
    bool ShowingError(const SettingsFileOutcome& outcome);
    bool IsKeyTypedIntoHotkeyBox(const QueuedMessage& Msg) const;
    [[nodiscard]] SettingsFileOutcome SavePageShowing();
    // Before the program ends: the icon stops asking for its place, and the work under way and
    // what follows it (a show's notification area, the record's removal) is waited for a while.
    void FinishBackgroundWork();

    Platform& platform_;
    Settings settings_;
    controls::FocusScope focus_;
    SettingsStore store_;
    StartupShortcut startupShortcut_;
    OptionsPage options_;
    HotkeyPage hotkey_;
    controls::TabSheet TabSheet3;  // the About page
    controls::PageControl PageControl1{focus_};
    TriggerHotkey hotkeyWhileCleared_;
    HidingSession session_;
    HookBinding hookBinding_;
    ToggleController toggle_;
    TrayIconKeeper TrayIcon1;
};

}  // namespace hushpane
