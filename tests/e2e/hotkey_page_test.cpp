// The hotkey page, worked with the mouse and keyboard: a combination pressed in the hotkey box
// is shown there and becomes the hotkey at once, and the page's settings are saved when it is
// left or the program quits while it shows. Nothing short of a whole combination changes the
// hotkey, and keys typed into the box are captured there, not taken as presses.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "SettingsWindowTest.h"
#include "harness/Input.h"
#include "harness/MessageBoxProbe.h"
#include "harness/Paths.h"
#include "harness/Programs.h"
#include "harness/SettingsWindowFacts.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;
using namespace settings_file;

// After the keys are let go, the box must keep what it shows for this long.
constexpr milliseconds kReleaseSettlePeriod = 500ms;
// How long a press that must do nothing is given to do something anyway.
constexpr milliseconds kNoReactionPeriod = 1000ms;

// A combination pressed as a user does: the modifiers held down, the key tapped, all let go.
struct Combination {
    std::vector<WORD> modifiers;
    WORD key;
};

bool Press(const Combination& combination) {
    const HeldKeys modifiers(combination.modifiers);
    return modifiers.pressed() && TapKey(combination.key);
}

// The same, with the modifiers held until reaction holds or the wait times out: the input hook
// asks the system which modifiers are down, and on a busy machine it may ask only after keys
// let go at once were up again. Whether reaction held.
bool PressUntil(const Combination& combination, const std::function<bool()>& reaction) {
    const HeldKeys modifiers(combination.modifiers);
    return modifiers.pressed() && TapKey(combination.key) && WaitUntil(reaction);
}

const Combination kCtrlAltZ{{VK_CONTROL, VK_MENU}, 'Z'};

class HotkeyPageTest : public SettingsWindowTest {
  protected:
    // Chooses a hotkey of one's own, which empties the hotkey box and puts the cursor there.
    void StartCapture() {
        ASSERT_TRUE(window_.ShowPage(page::kHotkeyTab));
        EXPECT_FALSE(IsWindowEnabled(window_.keyBox));
        EXPECT_EQ(ControlText(window_.keyBox), page::kNoHotkeyText);
        ASSERT_TRUE(ClickControl(window_.customKey));
        ASSERT_TRUE(WaitUntil([&] {
            return IsChecked(window_.customKey) && IsWindowEnabled(window_.keyBox) &&
                   ControlText(window_.keyBox).empty() &&
                   FocusedWindowIn(window_.window) == window_.keyBox;
        })) << "choosing a hotkey of one's own did not empty the hotkey box and focus it";
    }

    // The box shows text once the keys are up, and keeps showing it.
    void ExpectShownAfterRelease(const std::wstring& text) {
        EXPECT_TRUE(
            WaitUntil([&] { return ControlText(window_.keyBox) == text; }) &&
            HoldsFor([&] { return ControlText(window_.keyBox) == text; }, kReleaseSettlePeriod))
            << "the hotkey box shows \"" << win32::Narrow(ControlText(window_.keyBox))
            << "\" instead of \"" << win32::Narrow(text) << "\"";
    }

    void MinimiseToNotificationArea() {
        ASSERT_TRUE(PostMessageW(window_.window, WM_SYSCOMMAND, SC_MINIMIZE, 0));
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea());
    }

    // The key, tapped with the other programs' windows as before, leaves them so and opens no
    // box of ours.
    void ExpectNoPress(const char* name, WORD key, const WindowSnapshot& before) {
        const DWORD program = hushpane_->process().id();
        ASSERT_TRUE(TapKey(key));
        EXPECT_TRUE(HoldsFor([&] { return before.Matches() && FindMessageBox(program) == nullptr; },
                             kNoReactionPeriod))
            << name << " worked as the hotkey:\n"
            << win32::Narrow(before.Differences());
    }

    // The combination hides the other programs' windows, and again shows them as before.
    static void ExpectHidesAndShows(const char* name, const Combination& combination,
                                    const WindowSnapshot& before) {
        const WindowSnapshot hidden = before.AfterHiding();
        EXPECT_TRUE(PressUntil(combination, [&] { return hidden.Matches(); }))
            << name << " did not hide:\n"
            << win32::Narrow(hidden.Differences());
        EXPECT_TRUE(PressUntil(combination, [&] { return before.Matches(); }))
            << name << " did not show again:\n"
            << win32::Narrow(before.Differences());
    }

    // The shipped settings file with the hotkey page's numbers as given.
    std::string SettingsWithHotkey(std::int32_t modifier, std::int32_t key) const {
        std::string bytes = shippedSettings_;
        SetNumber(bytes, kHotkeyModifierAt, modifier);
        SetNumber(bytes, kHotkeyKeyAt, key);
        SetNumber(bytes, kMouseCodeAt, kMiddleClick);
        return bytes;
    }
};

struct CaptureCase {
    const char* name;
    Combination pressed;
    const wchar_t* shown;
    std::int32_t savedModifier;
    std::int32_t savedKey;
};

void PrintTo(const CaptureCase& capture, std::ostream* out) {
    *out << capture.name;
}

class HotkeyCaptureTest : public HotkeyPageTest, public testing::WithParamInterface<CaptureCase> {};

TEST_P(HotkeyCaptureTest, TheBoxShowsWhatWasCapturedAndLeavingThePageSavesIt) {
    StartCapture();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Press(GetParam().pressed));
    ExpectShownAfterRelease(GetParam().shown);

    ASSERT_TRUE(window_.ShowPage(page::kOptionsTab));
    ExpectFileBecomes(SettingsFile(),
                      SettingsWithHotkey(GetParam().savedModifier, GetParam().savedKey));
}

// Only letters and digits make a hotkey, and only with Ctrl, Alt or both; anything else shows
// "none" and leaves Escape the hotkey.
INSTANTIATE_TEST_SUITE_P(
    Combinations, HotkeyCaptureTest,
    testing::Values(CaptureCase{"CtrlAltLetter", kCtrlAltZ, L"Ctrl+Alt+Z", kModifierCtrlAlt, 'Z'},
                    CaptureCase{"CtrlLetter", {{VK_CONTROL}, 'Q'}, L"Ctrl+Q", kModifierCtrl, 'Q'},
                    CaptureCase{"AltDigit", {{VK_MENU}, '7'}, L"Alt+7", kModifierAlt, '7'},
                    CaptureCase{"CtrlFunctionKey",
                                {{VK_CONTROL}, VK_F12},
                                page::kNoHotkeyText,
                                kModifierNone,
                                kEscapeKey},
                    CaptureCase{
                        "LetterAlone", {{}, 'K'}, page::kNoHotkeyText, kModifierNone, kEscapeKey}),
    [](const testing::TestParamInfo<CaptureCase>& info) { return info.param.name; });

// Other programs' windows on the desktop, and the stand-in for the shell's notification area
// that a hiding press also works on, for as long as the object lives.
class OpenWindows {
  public:
    OpenWindows()
        : notepad_(L"notepad.exe"),
          ownWindow_(L"\"" + (OwnFolder() / kTestWindowsProgram).wstring() + L"\" --visible=\"" +
                     kTestWindowTitle + L"\"") {}

    // Until the shell is ready and every program shows a titled window; false after the
    // timeout.
    bool WaitUntilOpen() {
        return shell_.WaitUntilReady() && WaitUntil([&] {
                   return ShowsTitledWindow(notepad_.id()) && ShowsTitledWindow(ownWindow_.id());
               });
    }

    std::vector<DWORD> ProcessIds() const { return {notepad_.id(), ownWindow_.id()}; }

  private:
    static constexpr wchar_t kTestWindowsProgram[] = L"e2e_windows.exe";
    static constexpr wchar_t kTestWindowTitle[] = L"Hushpane E2E hotkey window";

    static bool ShowsTitledWindow(DWORD processId) {
        for (HWND window : TopLevelWindowsOf(processId)) {
            if (IsWindowVisible(window) && !WindowText(window).empty()) return true;
        }
        return false;
    }

    TrayShell shell_;
    ChildProcess notepad_;
    ChildProcess ownWindow_;
};

TEST_F(HotkeyPageTest, ACapturedHotkeyTakesOverFromEscapeAtOnceAndQuittingSavesIt) {
    StartCapture();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Press(kCtrlAltZ));
    ExpectShownAfterRelease(L"Ctrl+Alt+Z");
    // Back into the notification area, as a user leaves it before working on.
    MinimiseToNotificationArea();
    if (HasFatalFailure()) return;

    {
        OpenWindows desktop;
        ASSERT_TRUE(desktop.WaitUntilOpen()) << "the other programs did not open their windows";
        const WindowSnapshot before = WindowSnapshot::Take(desktop.ProcessIds());
        ExpectNoPress("Escape", VK_ESCAPE, before);
        ExpectHidesAndShows("Ctrl+Alt+Z", kCtrlAltZ, before);
    }

    // The other programs' windows have just gone, and a menu closes when the focus moves on.
    ASSERT_TRUE(WaitUntilFocusSettles());
    // The page was showing when the program quit.
    QuitFromIconMenu();
    ExpectFileBecomes(SettingsFile(), SettingsWithHotkey(kModifierCtrlAlt, 'Z'));
}

// A key the hotkey box refuses while Ctrl and Alt are both held, F12 or Alt itself, leaves the
// hotkey as it was: no half-kept combination turns the key alone into the hotkey.
struct RefusedCase {
    const char* name;
    Combination pressed;
    // The key the refused combination ends with, pressed alone afterwards.
    WORD keyAlone;
};

void PrintTo(const RefusedCase& refused, std::ostream* out) {
    *out << refused.name;
}

class RefusedCtrlAltTest : public HotkeyPageTest,
                           public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedCtrlAltTest, EscapeStaysTheHotkeyAndTheKeyAloneDoesNothing) {
    StartCapture();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Press(GetParam().pressed));
    ExpectShownAfterRelease(page::kNoHotkeyText);
    ASSERT_TRUE(window_.ShowPage(page::kOptionsTab));
    ExpectFileBecomes(SettingsFile(), SettingsWithHotkey(kModifierNone, kEscapeKey));
    MinimiseToNotificationArea();
    if (HasFatalFailure()) return;

    OpenWindows desktop;
    ASSERT_TRUE(desktop.WaitUntilOpen()) << "the other programs did not open their windows";
    const WindowSnapshot before = WindowSnapshot::Take(desktop.ProcessIds());
    ExpectNoPress("the key alone", GetParam().keyAlone, before);
    ExpectHidesAndShows("Escape", {{}, VK_ESCAPE}, before);
}

INSTANTIATE_TEST_SUITE_P(
    Combinations, RefusedCtrlAltTest,
    testing::Values(RefusedCase{"CtrlAltF12", {{VK_CONTROL, VK_MENU}, VK_F12}, VK_F12},
                    // Alt goes down as the third key while Ctrl is held.
                    RefusedCase{"CtrlThenAlt", {{VK_CONTROL}, VK_MENU}, VK_MENU}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

const Combination kCtrlA{{VK_CONTROL}, 'A'};

// Ctrl+A saved as the hotkey before the program starts.
class CtrlAInForceTest : public HotkeyPageTest {
  protected:
    std::string SettingsAtStart() const override { return SettingsWithHotkey(kModifierCtrl, 'A'); }

    // Opens the hotkey page, which shows Ctrl+A in its own box, and clicks into the box.
    void ClickIntoKeyBox() {
        ASSERT_TRUE(window_.ShowPage(page::kHotkeyTab));
        EXPECT_TRUE(IsChecked(window_.customKey));
        ExpectShownAfterRelease(L"Ctrl+A");
        ASSERT_TRUE(ClickControl(window_.keyBox));
        ASSERT_TRUE(WaitUntil([&] { return FocusedWindowIn(window_.window) == window_.keyBox; }))
            << "clicking the hotkey box did not put the cursor there";
    }

    // Quits and starts the program again, on the settings it saved.
    void Restart() {
        ASSERT_TRUE(hushpane_->RequestClose());
        ASSERT_EQ(hushpane_->process().WaitForExit(), kNormalExitCode);
        hushpane_ = std::make_unique<HushpaneProcess>(install_);
        ASSERT_TRUE(hushpane_->process().started());
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea());
    }

    // With the other programs' windows in front: A alone does nothing, Ctrl+A hides and shows.
    void ExpectOnlyCtrlAToggles(const OpenWindows& desktop) {
        const WindowSnapshot before = WindowSnapshot::Take(desktop.ProcessIds());
        ExpectNoPress("A alone", 'A', before);
        ExpectHidesAndShows("Ctrl+A", kCtrlA, before);
    }
};

struct UnfinishedCase {
    const char* name;
    Combination typed;
};

void PrintTo(const UnfinishedCase& unfinished, std::ostream* out) {
    *out << unfinished.name;
}

class UnfinishedCombinationTest : public CtrlAInForceTest,
                                  public testing::WithParamInterface<UnfinishedCase> {};

// Nothing typed into the box that is not a whole combination the page takes changes the hotkey:
// no half-typed combination leaves a key alone as the hotkey, now or after a restart.
TEST_P(UnfinishedCombinationTest, CtrlAStaysTheHotkeyAndIsSavedAsSuch) {
    ClickIntoKeyBox();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Press(GetParam().typed));
    ExpectShownAfterRelease(L"Ctrl+A");
    ASSERT_TRUE(window_.ShowPage(page::kOptionsTab));
    ExpectFileBecomes(SettingsFile(), SettingsWithHotkey(kModifierCtrl, 'A'));
    MinimiseToNotificationArea();
    if (HasFatalFailure()) return;

    OpenWindows desktop;
    ASSERT_TRUE(desktop.WaitUntilOpen()) << "the other programs did not open their windows";
    ExpectOnlyCtrlAToggles(desktop);
    Restart();
    if (HasFatalFailure()) return;
    ExpectOnlyCtrlAToggles(desktop);
}

INSTANTIATE_TEST_SUITE_P(Keys, UnfinishedCombinationTest,
                         testing::Values(UnfinishedCase{"AltAlone", {{}, VK_MENU}},
                                         UnfinishedCase{"CtrlAlone", {{}, VK_CONTROL}},
                                         UnfinishedCase{"CtrlThenAlt", {{VK_CONTROL}, VK_MENU}},
                                         UnfinishedCase{"Shift", {{}, VK_SHIFT}},
                                         UnfinishedCase{"PlainLetter", {{}, 'K'}},
                                         UnfinishedCase{"CtrlF12", {{VK_CONTROL}, VK_F12}},
                                         UnfinishedCase{"Escape", {{}, VK_ESCAPE}}),
                         [](const testing::TestParamInfo<UnfinishedCase>& info) {
                             return info.param.name;
                         });

TEST_F(CtrlAInForceTest, TypingTheHotkeyIntoTheBoxCapturesItWithoutClearingTheScreen) {
    OpenWindows desktop;
    ASSERT_TRUE(desktop.WaitUntilOpen()) << "the other programs did not open their windows";
    const WindowSnapshot before = WindowSnapshot::Take(desktop.ProcessIds());
    // The user goes back to the settings window over the other programs, once they are up.
    ASSERT_TRUE(WaitUntilFocusSettles());
    ASSERT_TRUE(SetForegroundWindow(window_.window));
    ASSERT_TRUE(WaitUntilFocusSettles());
    ASSERT_EQ(GetForegroundWindow(), window_.window);
    ClickIntoKeyBox();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(Press(kCtrlA));
    EXPECT_TRUE(HoldsFor([&] { return before.Matches() && IsWindowVisible(window_.window); },
                         kNoReactionPeriod))
        << "typed into the hotkey box, Ctrl+A cleared the screen:\n"
        << win32::Narrow(before.Differences());
    ExpectShownAfterRelease(L"Ctrl+A");

    // Once the cursor has left the box, Ctrl+A is the hotkey again.
    ASSERT_TRUE(window_.ShowPage(page::kOptionsTab));
    ExpectHidesAndShows("Ctrl+A", kCtrlA, before);
}

// Pause alone, put in the settings file by hand: no page writes a key alone, but one the file
// holds is the hotkey.
class KeyAloneInFileTest : public HotkeyPageTest {
  protected:
    std::string SettingsAtStart() const override {
        return SettingsWithHotkey(kModifierNone, VK_PAUSE);
    }
};

TEST_F(KeyAloneInFileTest, ThePageShowsItInItsOwnBoxAndLeavingThePageKeepsIt) {
    ASSERT_TRUE(window_.ShowPage(page::kHotkeyTab));
    EXPECT_TRUE(IsChecked(window_.customKey));
    EXPECT_FALSE(IsChecked(window_.defaultKey));
    EXPECT_TRUE(IsWindowEnabled(window_.keyBox));
    ExpectShownAfterRelease(std::wstring(1, static_cast<wchar_t>(VK_PAUSE)));
    ASSERT_TRUE(window_.ShowPage(page::kOptionsTab));
    ExpectFileBecomes(SettingsFile(), SettingsWithHotkey(kModifierNone, VK_PAUSE));
    MinimiseToNotificationArea();
    if (HasFatalFailure()) return;

    OpenWindows desktop;
    ASSERT_TRUE(desktop.WaitUntilOpen()) << "the other programs did not open their windows";
    ExpectHidesAndShows("Pause", {{}, VK_PAUSE}, WindowSnapshot::Take(desktop.ProcessIds()));
}

}  // namespace
}  // namespace hushpane::e2e
