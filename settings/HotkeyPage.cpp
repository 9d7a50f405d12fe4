#include "settings/HotkeyPage.h"

#include "platform/HookProtocol.h"
#include "platform/VirtualKeys.h"
#include "settings/PageTexts.h"

namespace hushpane {
namespace {

constexpr const char* kAltPrefix = "Alt+";
constexpr const char* kCtrlPrefix = "Ctrl+";
constexpr const char* kCtrlAltPrefix = "Ctrl+Alt+";

const char* PrefixOf(std::int32_t modifier) {
    switch (modifier) {
        case hooklib::kModifierAlt:
            return kAltPrefix;
        case hooklib::kModifierCtrl:
            return kCtrlPrefix;
        case hooklib::kModifierCtrlAlt:
            return kCtrlAltPrefix;
        default:
            return "";  // a value no page writes, loaded as it stood in the file
    }
}

// The prefix followed by the key's shown form.
std::string Combination(const char* prefix, std::uint32_t key) {
    std::string text(prefix);
    text += ShownFormOfKey(key);
    return text;
}

}  // namespace

bool IsAcceptedHotkeyKey(std::uint16_t key) {
    return (key >= kVk0 && key <= kVk9) || (key >= kVkA && key <= kVkZ) ||
           (key >= kVkNumpad1 && key <= kVkF11);
}

std::string ShownFormOfKey(std::uint32_t key) {
    return std::string(1, static_cast<char>(key & 0xFF));
}

HotkeyPage::HotkeyPage(controls::FocusScope& scope, Settings& settings, KeyState& keys,
                       CodePage& codePage, std::function<SettingsFileOutcome()> saveHotkeySettings)
    : RadioButton8(scope, keyboardChoice, true, true),
      RadioButton9(scope, keyboardChoice),
      Edit4(scope, false),
      RadioButton10(scope, mouseChoice, true, true),
      settings_(settings),
      keys_(keys),
      saveHotkeySettings_(std::move(saveHotkeySettings)),
      noKeyText_(codePage.AnsiFromUtf8(texts::kNoHotkey)) {
    Edit4.SetText(noKeyText_);
    // The page's hide event saves, and its owner reports a file that cannot be written.
    TabSheet5.OnShow = [this] { TabSheet5Show(); };
    RadioButton8.OnClick = [this] { RadioButton8Click(); };
    RadioButton9.OnClick = [this] { RadioButton9Click(); };
    Edit4.OnKeyDown = [this](std::uint16_t key) { Edit4KeyDown(key); };
    Edit4.OnKeyUp = [this](std::uint16_t key) { Edit4KeyUp(key); };
}

void HotkeyPage::TabSheet5Show() {
    if (!EscInForce()) {
        // A key alone other than Esc can only come from the file, put there on purpose (Pause,
        // say): it is the trigger, so the page shows it rather than claim Esc.
        RadioButton9.SetChecked(true);
        Edit4.SetText(TriggerInForceText());
        return;
    }
    RadioButton8.SetChecked(true);
}

bool HotkeyPage::EscInForce() const {
    return settings_.HotkeyModifier == hooklib::kModifierNone && settings_.HotkeyKey == kVkEscape;
}

std::string HotkeyPage::TriggerInForceText() const {
    if (EscInForce()) return noKeyText_;
    return Combination(PrefixOf(settings_.HotkeyModifier), settings_.HotkeyKey);
}

SettingsFileOutcome HotkeyPage::TabSheet5Hide() {
    return saveHotkeySettings_();
}

void HotkeyPage::RadioButton8Click() {
    Edit4.SetEnabled(false);
    settings_.HotkeyModifier = hooklib::kModifierNone;
    settings_.HotkeyKey = kVkEscape;
}

void HotkeyPage::RadioButton9Click() {
    // The old hotkey stays in force until a combination has been captured.
    Edit4.SetEnabled(true);
    Edit4.SetText("");
    Edit4.SetFocus();
}

void HotkeyPage::Edit4KeyDown(std::uint16_t key) {
    // The trigger changes only here, with a whole combination: a modifier alone, a key the
    // range refuses or one without Alt or Ctrl leaves the trigger in force as it was, so no
    // half-typed combination can turn a key alone into the trigger.
    const std::int32_t held = (keys_.IsKeyDown(kVkMenu) ? hooklib::kModifierAlt : 0) |
                              (keys_.IsKeyDown(kVkControl) ? hooklib::kModifierCtrl : 0);
    if (held == hooklib::kModifierNone) return;
    if (!IsAcceptedHotkeyKey(key)) {
        Edit4.SetText(PrefixOf(held));  // what is held so far
        return;
    }
    settings_.HotkeyModifier = held;
    settings_.HotkeyKey = key;
    Edit4.SetText(TriggerInForceText());
}

void HotkeyPage::Edit4KeyUp(std::uint16_t /*key*/) {
    // Whatever was typed, the box ends showing the trigger in force.
    Edit4.SetText(TriggerInForceText());
}

}  // namespace hushpane
