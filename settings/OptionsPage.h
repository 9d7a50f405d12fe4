#pragma once

#include <cstdint>
#include <functional>

#include "platform/CodePage.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/MessageBoxes.h"
#include "platform/SettingsFileError.h"
#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/RadioButton.h"
#include "settings/Settings.h"

namespace hushpane {

// The options page: the four options and the auto-open target. Every control acts on the
// settings at once, the edit boxes' texts included; leaving the page hands them to the store.
class OptionsPage {
  public:
    struct Services {
        MessageBoxes& boxes;
        FileDialogs& dialogs;
        Files& files;
        CodePage& codePage;
        // The caption of the page's message boxes.
        const char* messageCaption;
    };
    // What the page calls outside itself: the start-at-logon shortcut (returns the new
    // AutoStart), the save of the options, and the window that owns the dialog.
    struct Hooks {
        std::function<std::uint8_t(bool checked)> updateStartupShortcut;
        std::function<SettingsFileOutcome()> saveOptionSettings;
        std::function<WindowHandle()> ownerWindow;
    };

    OptionsPage(controls::FocusScope& scope, Settings& settings, Services services, Hooks hooks);

    controls::TabSheet TabSheet2;
    controls::CheckBox CheckBox11;  // mute while hidden
    controls::CheckBox CheckBox10;  // start at logon
    controls::CheckBox CheckBox6;   // hide floating windows
    controls::CheckBox CheckBox13;  // open after hiding
    controls::RadioGroup autoOpenChoice;
    controls::RadioButton RadioButton6;  // a file
    controls::Edit Edit1;
    controls::Button Button1;
    controls::RadioButton RadioButton7;  // a web page
    controls::Edit Edit2;

    // Puts the targets of freshly loaded settings into the edit boxes. A text that differs from
    // the box's raises the box's OnChange, so a web address rewrites AutoOpenKind.
    void ShowAutoOpenTargets();
    void TabSheet2Show();
    // Fails when the options cannot be saved.
    [[nodiscard]] SettingsFileOutcome TabSheet2Hide();
    void CheckBox11Click();
    void CheckBox10Click();
    void CheckBox6Click();
    void CheckBox13Click();
    void RadioButton6Click();
    void RadioButton7Click();
    void Button1Click();
    void Edit1Change();
    void Edit2Change();
    void Edit2Exit();

  private:
    void ShowMessage(const char* text);

    Settings& settings_;
    Services services_;
    Hooks hooks_;
};

}  // namespace hushpane
