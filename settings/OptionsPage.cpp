#include "settings/OptionsPage.h"

#include "settings/PageTexts.h"

namespace hushpane {
namespace {

// An address must be longer than this to count as a web page; a shorter one leaves the box.
constexpr std::size_t kShortestWebAddress = 6;

}  // namespace

OptionsPage::OptionsPage(controls::FocusScope& scope, Settings& settings, Services services,
                         Hooks hooks)
    : CheckBox11(scope),
      CheckBox10(scope),
      CheckBox6(scope),
      CheckBox13(scope),
      RadioButton6(scope, autoOpenChoice, false),
      Edit1(scope, false),
      Button1(scope, false),
      RadioButton7(scope, autoOpenChoice, false),
      Edit2(scope, false),
      settings_(settings),
      services_(services),
      hooks_(std::move(hooks)) {
    // The page's hide event saves, and its owner reports a file that cannot be written.
    TabSheet2.OnShow = [this] { TabSheet2Show(); };
    CheckBox11.OnClick = [this] { CheckBox11Click(); };
    CheckBox10.OnClick = [this] { CheckBox10Click(); };
    CheckBox6.OnClick = [this] { CheckBox6Click(); };
    CheckBox13.OnClick = [this] { CheckBox13Click(); };
    RadioButton6.OnClick = [this] { RadioButton6Click(); };
    RadioButton7.OnClick = [this] { RadioButton7Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Edit1.OnChange = [this] { Edit1Change(); };
    Edit2.OnChange = [this] { Edit2Change(); };
    Edit2.OnExit = [this] { Edit2Exit(); };
}

void OptionsPage::ShowAutoOpenTargets() {
    Edit1.SetText(settings_.AutoOpenFile);
    Edit2.SetText(settings_.AutoOpenWebAddress);
}

void OptionsPage::TabSheet2Show() {
    // The settings can have changed while the page was away: a save after a start that could
    // not read the files takes in what they hold. The targets show too, as the hide takes the
    // kind from their boxes.
    ShowAutoOpenTargets();
    // The boxes start unchecked, so their clicks run at the first showing for the options
    // that are on, and later only for an option such a save has changed.
    CheckBox11.SetChecked(settings_.MuteWhileHidden != 0);
    CheckBox10.SetChecked(settings_.AutoStart != 0);
    CheckBox6.SetChecked(settings_.HideFloating != 0);
    CheckBox13.SetChecked(settings_.AutoOpen != 0);
    if (settings_.AutoOpen != 0 && settings_.AutoOpenKind == kOpenFile) {
        RadioButton6.SetChecked(true);
    }
    if (settings_.AutoOpen != 0 && settings_.AutoOpenKind == kOpenWebPage) {
        RadioButton7.SetChecked(true);
    }
}

SettingsFileOutcome OptionsPage::TabSheet2Hide() {
    if (RadioButton6.Checked())
        settings_.AutoOpenKind = Edit1.Text().empty() ? kOpenNothing : kOpenFile;
    if (RadioButton7.Checked()) {
        settings_.AutoOpenKind = Edit2.Text().empty() ? kOpenNothing : kOpenWebPage;
    }
    return hooks_.saveOptionSettings();
}

void OptionsPage::CheckBox11Click() {
    settings_.MuteWhileHidden = CheckBox11.Checked() ? 1 : 0;
}

void OptionsPage::CheckBox10Click() {
    settings_.AutoStart = hooks_.updateStartupShortcut(CheckBox10.Checked());
}

void OptionsPage::CheckBox6Click() {
    settings_.HideFloating = CheckBox6.Checked() ? 1 : 0;
}

void OptionsPage::CheckBox13Click() {
    if (CheckBox13.Checked()) {
        RadioButton6.SetEnabled(true);
        RadioButton7.SetEnabled(true);
        if (settings_.AutoOpenKind == kOpenFile) RadioButton6.SetChecked(true);
        if (settings_.AutoOpenKind == kOpenWebPage) RadioButton7.SetChecked(true);
        settings_.AutoOpen = 1;
        return;
    }
    for (controls::Control* control :
         {static_cast<controls::Control*>(&RadioButton6),
          static_cast<controls::Control*>(&RadioButton7), static_cast<controls::Control*>(&Button1),
          static_cast<controls::Control*>(&Edit1), static_cast<controls::Control*>(&Edit2)}) {
        control->SetEnabled(false);
    }
    settings_.AutoOpen = 0;
}

void OptionsPage::RadioButton6Click() {
    Button1.SetEnabled(true);
    Edit1.SetEnabled(true);
    Edit2.SetEnabled(false);
    Button1.SetFocus();
    if (!Edit1.Text().empty()) settings_.AutoOpenKind = kOpenFile;
}

void OptionsPage::RadioButton7Click() {
    Button1.SetEnabled(false);
    Edit1.SetEnabled(false);
    Edit2.SetEnabled(true);
    Edit2.SetFocus();
    if (Edit2.Text().size() > kShortestWebAddress) settings_.AutoOpenKind = kOpenWebPage;
}

void OptionsPage::Button1Click() {
    const std::optional<std::string> chosen =
        services_.dialogs.ChooseFileToOpen(hooks_.ownerWindow());
    if (!chosen) return;
    if (services_.files.FileExists(services_.codePage.Utf8FromAnsi(*chosen))) {
        Edit1.SetText(*chosen);
        settings_.AutoOpenKind = kOpenFile;
        return;
    }
    Edit1.SetText("");
    ShowMessage(texts::kFileNotFound);
}

void OptionsPage::Edit1Change() {
    settings_.AutoOpenFile = Edit1.Text();
}

void OptionsPage::Edit2Change() {
    settings_.AutoOpenWebAddress = Edit2.Text();
    settings_.AutoOpenKind =
        Edit2.Text().size() > kShortestWebAddress ? kOpenWebPage : kOpenNothing;
}

void OptionsPage::Edit2Exit() {
    // An address of exactly the shortest length passes here, though it is no web page yet.
    if (Edit2.Text().size() >= kShortestWebAddress) return;
    ShowMessage(texts::kInvalidWebAddress);
    Edit2.SetText("");
}

void OptionsPage::ShowMessage(const char* text) {
    services_.boxes.ShowMessage(text, services_.messageCaption);
}

}  // namespace hushpane
