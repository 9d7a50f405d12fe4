#pragma once

#include <cstdint>
#include <functional>

#include "platform/CodePage.h"
#include "platform/KeyState.h"
#include "platform/SettingsFileError.h"
#include "platform/controls/Edit.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/RadioButton.h"
#include "settings/Settings.h"

namespace hushpane {

// The hotkey page: Esc, or Alt, Ctrl or Ctrl+Alt with one more key, captured in Edit4 and in
// force from the keystroke that completes it.
class HotkeyPage {
  public:
    HotkeyPage(controls::FocusScope& scope, Settings& settings, KeyState& keys, CodePage& codePage,
               std::function<SettingsFileOutcome()> saveHotkeySettings);

    controls::TabSheet TabSheet5;
    controls::RadioGroup keyboardChoice;
    controls::RadioButton RadioButton8;  // Esc
    controls::RadioButton RadioButton9;  // a combination
    controls::Edit Edit4;
    controls::RadioGroup mouseChoice;
    controls::RadioButton RadioButton10;  // the middle button, fixed

    void TabSheet5Show();
    // Fails when the hotkey cannot be saved.
    [[nodiscard]] SettingsFileOutcome TabSheet5Hide();
    void RadioButton8Click();
    void RadioButton9Click();
    void Edit4KeyDown(std::uint16_t key);
    void Edit4KeyUp(std::uint16_t key);

  private:
    bool EscInForce() const;
    // The trigger as the box shows it: "none" for Esc, else the prefix of its modifier (none
    // for a value no page writes) followed by the key's shown form.
    std::string TriggerInForceText() const;

    Settings& settings_;
    KeyState& keys_;
    std::function<SettingsFileOutcome()> saveHotkeySettings_;
    std::string noKeyText_;
};

// The keys a combination accepts: digits, letters, and 0x61 to 0x7A (keypad 1 to 9, the
// keypad's operators, F1 to F11).
bool IsAcceptedHotkeyKey(std::uint16_t key);
// How a key shows in Edit4: the one ANSI character whose code is the key code's low byte.
std::string ShownFormOfKey(std::uint32_t key);

}  // namespace hushpane
