/*
 * Drives the hotkey page as a user would, by clicking its radio buttons and pressing keys in
 * Edit4, and checks both the text shown and the trigger held in Settings. RadioButton9 opens Edit4
 * for capturing a combination, and RadioButton8 goes back to Esc without a modifier. Keys travel
 * on two paths that must agree: the key-state fake lists what is down, and the edit box gets the
 * key events. A key therefore enters the fake before its key-down is sent.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "settings/HotkeyPage.h"
#include "tests/fakes/FakeCodePage.h"
#include "tests/fakes/FakeKeyState.h"

namespace hushpane {
namespace {

using hooklib::kModifierAlt;
using hooklib::kModifierCtrl;
using hooklib::kModifierCtrlAlt;
using hooklib::kModifierNone;

// "无" in the Chinese ANSI code page.
const std::string kNoKey = "\xCE\xDE";

// The page takes references to the members above it and its save callback counts in one of them,
// so it is declared after them and is destroyed before them.
class HotkeyPageTest : public ::testing::Test {
  protected:
    fake::FakeKeyState keys;
    fake::FakeCodePage codePage;
    controls::FocusScope focus;
    Settings settings;
    int saves = 0;
    HotkeyPage page{focus, settings, keys, codePage, [this] {
                        ++saves;
                        return SettingsFileOutcome();
                    }};

    // The user holds the modifiers and presses then releases key in Edit4.
    void Press(std::vector<std::uint16_t> held, std::uint16_t key) {
        // While a key's own key-down is handled, the key state already has it down.
        for (std::uint16_t modifier : held) {
            keys.down.insert(modifier);
            page.Edit4.UserKeyDown(modifier);
        }
        keys.down.insert(key);
        page.Edit4.UserKeyDown(key);
        // The text is kept at this moment because the release may replace it: with Ctrl+F12 the
        // box reads "Ctrl+" here and the no-key text once Ctrl is up.
        textAfterDown = page.Edit4.Text();
        page.Edit4.UserKeyUp(key);
        // Key-ups are sent here while the fake still lists the key as down, and the modifiers go
        // up in the order they went down. The tests that release keys by hand erase the key first.
        keys.down.erase(key);
        for (std::uint16_t modifier : held) {
            page.Edit4.UserKeyUp(modifier);
            keys.down.erase(modifier);
        }
    }
    std::string textAfterDown;
};

struct CaptureCase {
    const char* name;
    std::vector<std::uint16_t> held;
    std::uint16_t key;
    std::string shownWhileDown;
    std::string shownAfter;
    std::int32_t modifier;
    std::int32_t hotkey;
};

TEST_F(HotkeyPageTest, CapturesCombinationsKeyByKey) {
    // The character shown is the key code taken as a byte: F1 is 0x70, which is "p", and keypad 1
    // is 0x61, which is "a". The refused F12 (0x7B) and keypad 0 (0x60) lie directly outside "a"
    // to "z". Shift adds nothing to the text or the modifier.
    const CaptureCase cases[] = {
        {"Ctrl+A", {kVkControl}, kVkA, "Ctrl+A", "Ctrl+A", kModifierCtrl, kVkA},
        {"Alt+7", {kVkMenu}, 0x37, "Alt+7", "Alt+7", kModifierAlt, 0x37},
        {"Ctrl+Alt+Z",
         {kVkControl, kVkMenu},
         kVkZ,
         "Ctrl+Alt+Z",
         "Ctrl+Alt+Z",
         kModifierCtrlAlt,
         kVkZ},
        {"Ctrl+F1 shows a small p", {kVkControl}, kVkF1, "Ctrl+p", "Ctrl+p", kModifierCtrl, kVkF1},
        {"Alt with keypad 1 shows a small a",
         {kVkMenu},
         kVkNumpad1,
         "Alt+a",
         "Alt+a",
         kModifierAlt,
         kVkNumpad1},
        {"Ctrl+F12 is refused", {kVkControl}, kVkF12, "Ctrl+", kNoKey, kModifierNone, kVkEscape},
        {"Ctrl+Alt+F12 is refused",
         {kVkControl, kVkMenu},
         kVkF12,
         "Ctrl+Alt+",
         kNoKey,
         kModifierNone,
         kVkEscape},
        {"Ctrl+keypad 0 is refused",
         {kVkControl},
         kVkNumpad0,
         "Ctrl+",
         kNoKey,
         kModifierNone,
         kVkEscape},
        {"Shift+Ctrl+A is Ctrl+A",
         {kVkShift, kVkControl},
         kVkA,
         "Ctrl+A",
         "Ctrl+A",
         kModifierCtrl,
         kVkA},
        {"a plain letter sets nothing", {}, kVkA, "", kNoKey, kModifierNone, kVkEscape},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Going through RadioButton8 puts Esc back in force and makes the next click a real
        // change, which empties the box and focuses it. Without it a refused case would still find
        // the combination of the case before.
        page.RadioButton8.UserClick();
        page.RadioButton9.UserClick();
        EXPECT_EQ(page.Edit4.Text(), "");
        EXPECT_TRUE(page.Edit4.Focused());
        Press(c.held, c.key);
        EXPECT_EQ(textAfterDown, c.shownWhileDown);
        EXPECT_EQ(page.Edit4.Text(), c.shownAfter);
        EXPECT_EQ(settings.HotkeyModifier, c.modifier);
        EXPECT_EQ(settings.HotkeyKey, c.hotkey);
    }
}

TEST_F(HotkeyPageTest, OnlyAWholeCombinationChangesTheTriggerInForce) {
    struct Case {
        const char* name;
        // Pressed in this order, then released in reverse.
        std::vector<std::uint16_t> keys;
    };
    const Case cases[] = {
        {"Alt alone", {kVkMenu}},
        {"Ctrl alone", {kVkControl}},
        {"Ctrl then Alt", {kVkControl, kVkMenu}},
        {"Alt then Ctrl", {kVkMenu, kVkControl}},
        {"Shift", {kVkShift}},
        {"a plain letter", {kVkA}},
        {"Esc", {kVkEscape}},
        {"Ctrl+F12", {kVkControl, kVkF12}},
        {"Ctrl+Alt+F12", {kVkControl, kVkMenu, kVkF12}},
        {"Shift+F1", {kVkShift, kVkF1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ctrl+A is set again for each case, and the asserts end the test if that fails, since the
        // checks below mean nothing without a known trigger in force.
        page.RadioButton9.UserClick();
        Press({kVkControl}, kVkA);
        ASSERT_EQ(settings.HotkeyModifier, kModifierCtrl);
        ASSERT_EQ(settings.HotkeyKey, kVkA);
        for (std::uint16_t key : c.keys) {
            keys.down.insert(key);
            page.Edit4.UserKeyDown(key);
            // Checked after each key-down, so a half-built combination that is stored and later
            // undone would show. For Ctrl+Alt+F12 that makes three rounds, with Ctrl+A in force at
            // each.
            EXPECT_EQ(settings.HotkeyModifier, kModifierCtrl);
            EXPECT_EQ(settings.HotkeyKey, kVkA);
        }
        for (auto key = c.keys.rbegin(); key != c.keys.rend(); ++key) {
            keys.down.erase(*key);
            page.Edit4.UserKeyUp(*key);
        }
        EXPECT_EQ(page.Edit4.Text(), "Ctrl+A") << "the box shows the trigger in force";
    }
}

// The prefix grows with the modifiers held, and letting them go without a further key stores
// nothing, so the box falls back to the trigger in force.
TEST_F(HotkeyPageTest, WhileACombinationIsUnfinishedTheBoxShowsWhatIsHeld) {
    page.RadioButton9.UserClick();
    keys.down.insert(kVkControl);
    page.Edit4.UserKeyDown(kVkControl);
    EXPECT_EQ(page.Edit4.Text(), "Ctrl+");
    keys.down.insert(kVkMenu);
    page.Edit4.UserKeyDown(kVkMenu);
    EXPECT_EQ(page.Edit4.Text(), "Ctrl+Alt+");
    keys.down.erase(kVkMenu);
    page.Edit4.UserKeyUp(kVkMenu);
    keys.down.erase(kVkControl);
    page.Edit4.UserKeyUp(kVkControl);
    EXPECT_EQ(page.Edit4.Text(), kNoKey) << "Esc is in force, which the box shows as none";
    EXPECT_EQ(settings.HotkeyModifier, kModifierNone);
    EXPECT_EQ(settings.HotkeyKey, kVkEscape);
}

TEST_F(HotkeyPageTest, ShowingThePageBringsItInLineWithTheSettings) {
    struct Case {
        const char* name;
        std::int32_t modifier;
        std::int32_t key;
        bool custom;
        std::string shown;
        std::int32_t keyAfter;
    };
    // The modifier 7 gives no prefix, yet it stays in the settings as it is. Pause has the code
    // 0x13 and is shown as that byte. Esc without a modifier is the one case that leaves
    // RadioButton9 unchecked.
    const Case cases[] = {
        {"Ctrl+Alt+A", kModifierCtrlAlt, kVkA, true, "Ctrl+Alt+A", kVkA},
        {"Ctrl+F1", kModifierCtrl, kVkF1, true, "Ctrl+p", kVkF1},
        {"a modifier of 7 shows the key alone", 7, kVkA, true, "A", kVkA},
        {"a key alone is shown as the key", kModifierNone, kVkA, true, "A", kVkA},
        {"Pause alone", kModifierNone, kVkPause, true, "\x13", kVkPause},
        {"Esc", kModifierNone, kVkEscape, false, kNoKey, kVkEscape},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::FakeKeyState localKeys;
        controls::FocusScope localFocus;
        Settings localSettings;
        localSettings.HotkeyModifier = c.modifier;
        localSettings.HotkeyKey = c.key;
        HotkeyPage local{localFocus, localSettings, localKeys, codePage,
                         [] { return SettingsFileOutcome(); }};
        local.TabSheet5.OnShow();
        EXPECT_EQ(local.RadioButton9.Checked(), c.custom);
        EXPECT_EQ(local.Edit4.Enabled(), c.custom);
        EXPECT_EQ(local.Edit4.Text(), c.shown);
        EXPECT_EQ(localSettings.HotkeyModifier, c.modifier);
        EXPECT_EQ(localSettings.HotkeyKey, c.keyAfter);
    }
}

TEST_F(HotkeyPageTest, ChoosingACombinationAndLeavingWithoutAKeyKeepsEscNextTime) {
    page.TabSheet5.OnShow();
    page.RadioButton9.UserClick();
    EXPECT_EQ(settings.HotkeyKey, kVkEscape) << "the old hotkey holds until one is captured";
    // Leaving saves once even though no key was captured. The next showing works from the
    // settings, not from the button clicked earlier, and so returns to RadioButton8.
    EXPECT_FALSE(page.TabSheet5Hide());
    EXPECT_EQ(saves, 1);
    page.TabSheet5.OnShow();
    EXPECT_TRUE(page.RadioButton8.Checked());
    EXPECT_FALSE(page.Edit4.Enabled());
    EXPECT_EQ(settings.HotkeyModifier, kModifierNone);
    EXPECT_EQ(settings.HotkeyKey, kVkEscape);
}

TEST_F(HotkeyPageTest, AStoredKeyAloneStaysTheTriggerThroughShowingAndLeaving) {
    settings.HotkeyKey = kVkPause;  // put in the file by hand
    page.TabSheet5.OnShow();
    EXPECT_TRUE(page.RadioButton9.Checked());
    // With RadioButton9 checked and no key pressed, leaving must not turn the stored Pause into
    // Esc.
    EXPECT_FALSE(page.TabSheet5Hide());
    page.TabSheet5.OnShow();
    EXPECT_TRUE(page.RadioButton9.Checked());
    EXPECT_EQ(page.Edit4.Text(), "\x13");
    EXPECT_EQ(settings.HotkeyModifier, kModifierNone);
    EXPECT_EQ(settings.HotkeyKey, kVkPause);
}

TEST_F(HotkeyPageTest, TheDefaultKeyTakesEffectAtOnceAndAgainChangesNothing) {
    page.RadioButton9.UserClick();
    Press({kVkControl}, kVkA);
    page.RadioButton8.UserClick();
    EXPECT_EQ(settings.HotkeyModifier, kModifierNone);
    EXPECT_EQ(settings.HotkeyKey, kVkEscape);
    EXPECT_FALSE(page.Edit4.Enabled());
    EXPECT_EQ(page.Edit4.Text(), "Ctrl+A") << "the text stays";
    // 0x42 serves as a marker: had the second click been handled, Esc would have overwritten it.
    settings.HotkeyKey = 0x42;
    page.RadioButton8.UserClick();  // already checked: nothing
    EXPECT_EQ(settings.HotkeyKey, 0x42);
}

}  // namespace
}  // namespace hushpane
