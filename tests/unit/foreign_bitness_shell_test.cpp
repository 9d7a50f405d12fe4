// A 32-bit build on 64-bit Windows: the shell's buttons are out of this process's reach (the
// notification area lists none of them), and everything else a press does goes on as usual.
#include <gtest/gtest.h>

#include <string>

#include "app/Form1.h"
#include "platform/VirtualKeys.h"
#include "tests/fakes/FakePlatform.h"
#include "tests/shared/SettingsFileCases.h"

namespace hushpane {
namespace {

constexpr WindowHandle kMainWindow = 0x5000;
constexpr WindowHandle kEditor = 0x111;
constexpr std::uint32_t kShellProcess = 700;
constexpr WindowHandle kTaskbar = 0x100;
constexpr WindowHandle kToolbar = 0x103;
constexpr WindowHandle kChevron = 0x104;
const std::string kFolder = "C:\\Program Files\\Hushpane\\";

TEST(ForeignBitnessShellTest, APressLeavesTheShellsButtonsAloneWithoutAWordAndDoesTheRest) {
    fake::FakePlatform fakes;
    Settings settings;
    settings.MuteWhileHidden = 1;
    settings.AutoOpen = 1;
    // The settings are written over 351 zero bytes, so whatever they do not cover stays zero.
    fakes.files.AddFile(kFolder + settings_cases::kBinaryFile,
                        settings_cases::WithSettings(std::string(351, '\0'), settings));
    fakes.files.AddFile(kFolder + settings_cases::kIniFile,
                        settings_cases::IniText("", "www.example.com"));
    fakes.mixer.volume = 30000;
    fakes.windows.Add({kEditor, "Editor"});
    fakes.trayArea.buttons = {{1, "QQ"}, {2, "Mail"}};
    // The two buttons stay in the notification area but cannot be listed, which is the condition
    // under test.
    fakes.trayArea.reachable = 0;
    fakes.trayArea.windows = {kTaskbar, kToolbar};
    fakes.trayArea.chevron = kChevron;
    fakes.windows.Add({kTaskbar, "", true, "Shell_TrayWnd", kNoWindow, kShellProcess});
    // The toolbar and the chevron are children of the taskbar, and all three windows belong to
    // process 700.
    fakes.windows.Add({kToolbar, "", true, "ToolbarWindow32", kTaskbar, kShellProcess});
    fakes.windows.Add({kChevron, "", true, "Button", kTaskbar, kShellProcess});
    TForm1 form{fakes.platform};
    form.Handle = kMainWindow;
    ASSERT_FALSE(form.FormCreate().has_value());
    form.pages().WindowShown();

    // The first press hides. Modifier 0 with Esc matches the trigger in the settings.
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    EXPECT_TRUE(fakes.trayArea.HiddenCommands().empty());
    // Two buttons exist, yet the screen must remember none, or the show would try to bring back
    // buttons that were never hidden.
    EXPECT_TRUE(form.screens().All().back().trayButtons.empty());
    // The chevron is an ordinary window, so it is hidden even though the buttons are out of reach.
    EXPECT_FALSE(fakes.windows.Visible(kChevron));
    EXPECT_TRUE(fakes.boxes.shown.empty());
    EXPECT_FALSE(fakes.windows.Visible(kEditor));
    EXPECT_EQ(fakes.mixer.volume, 0u);
    ASSERT_EQ(fakes.shell.opened.size(), 1u);
    EXPECT_EQ(fakes.shell.opened[0].target, "http://www.example.com");

    // The same message now shows: the press toggles, so the earlier hide must have counted as
    // complete despite the unreachable buttons.
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    EXPECT_TRUE(fakes.windows.Visible(kEditor));
    EXPECT_TRUE(fakes.windows.Visible(kChevron));
    EXPECT_EQ(fakes.mixer.volume, 30000u);
    EXPECT_TRUE(fakes.boxes.shown.empty());
}

}  // namespace
}  // namespace hushpane
