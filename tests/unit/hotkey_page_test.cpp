#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeyState.h"
#include "settings/HotkeyPage.h"
#include "tests/fakes/FakeCodePage.h"
#include "tests/fakes/FakeInput.h"

namespace hushpane {
namespace {

using hooklib::kModifierAlt;
using hooklib::kModifierCtrl;
using hooklib::kModifierCtrlAlt;
using hooklib::kModifierNone;

constexpr std::uint16_t kVkShift = 0x10;
// "无" in the Chinese ANSI code page.
const std::string kNoKey = "\xCE\xDE";

class HotkeyPageTest : public ::testing::Test {
  protected:
    fake::FakeKeyState keys;
    fake::FakeCodePage codePage;
    controls::FocusScope focus;
    Settings settings;
    int saves = 0;
    HotkeyPage page{focus, settings, keys, codePage, [this] {
                        ++saves;
                        return FrameworkOutcome();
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
        textAfterDown = page.Edit4.Text();
        page.Edit4.UserKeyUp(key);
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
    const CaptureCase cases[] = {
        {"Ctrl+A", {kVkControl}, 0x41, "Ctrl+A", "Ctrl+A", kModifierCtrl, 0x41},
        {"Alt+7", {kVkMenu}, 0x37, "Alt+7", "Alt+7", kModifierAlt, 0x37},
        {"Ctrl+Alt+Z",
         {kVkControl, kVkMenu},
         0x5A,
         "Ctrl+Alt+Z",
         "Ctrl+Alt+Z",
         kModifierCtrlAlt,
         0x5A},
        {"Ctrl+F1 shows a small p", {kVkControl}, 0x70, "Ctrl+p", "Ctrl+p", kModifierCtrl, 0x70},
        {"Alt with keypad 1 shows a small a",
         {kVkMenu},
         0x61,
         "Alt+a",
         "Alt+a",
         kModifierAlt,
         0x61},
        {"Ctrl+F12 is refused", {kVkControl}, 0x7B, "Ctrl+", kNoKey, kModifierNone, 0x1B},
        {"Ctrl+Alt+F12 is refused",
         {kVkControl, kVkMenu},
         0x7B,
         "Ctrl+Alt+",
         kNoKey,
         kModifierNone,
         0x1B},
        {"Ctrl+keypad 0 is refused", {kVkControl}, 0x60, "Ctrl+", kNoKey, kModifierNone, 0x1B},
        {"Shift+Ctrl+A is Ctrl+A",
         {kVkShift, kVkControl},
         0x41,
         "Ctrl+A",
         "Ctrl+A",
         kModifierCtrl,
         0x41},
        {"a plain letter sets nothing", {}, 0x41, "", kNoKey, kModifierNone, 0x1B},
    };
    for (const CaptureCase& c : cases) {
        SCOPED_TRACE(c.name);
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
        {"a plain letter", {0x41}},
        {"Esc", {kEscKey}},
        {"Ctrl+F12", {kVkControl, 0x7B}},
        {"Ctrl+Alt+F12", {kVkControl, kVkMenu, 0x7B}},
        {"Shift+F1", {kVkShift, 0x70}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page.RadioButton9.UserClick();
        Press({kVkControl}, 0x41);
        ASSERT_EQ(settings.HotkeyModifier, kModifierCtrl);
        ASSERT_EQ(settings.HotkeyKey, 0x41);
        for (std::uint16_t key : c.keys) {
            keys.down.insert(key);
            page.Edit4.UserKeyDown(key);
            EXPECT_EQ(settings.HotkeyModifier, kModifierCtrl);
            EXPECT_EQ(settings.HotkeyKey, 0x41);
        }
        for (auto key = c.keys.rbegin(); key != c.keys.rend(); ++key) {
            keys.down.erase(*key);
            page.Edit4.UserKeyUp(*key);
        }
        EXPECT_EQ(page.Edit4.Text(), "Ctrl+A") << "the box shows the trigger in force";
    }
}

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
    EXPECT_EQ(settings.HotkeyKey, kEscKey);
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
    const Case cases[] = {
        {"Ctrl+Alt+A", kModifierCtrlAlt, 0x41, true, "Ctrl+Alt+A", 0x41},
        {"Ctrl+F1", kModifierCtrl, 0x70, true, "Ctrl+p", 0x70},
        {"a modifier of 7 shows the key alone", 7, 0x41, true, "A", 0x41},
        {"a key alone is shown as the key", kModifierNone, 0x41, true, "A", 0x41},
        {"Pause alone", kModifierNone, 0x13, true, "\x13", 0x13},
        {"Esc", kModifierNone, kEscKey, false, kNoKey, kEscKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::FakeKeyState localKeys;
        controls::FocusScope localFocus;
        Settings localSettings;
        localSettings.HotkeyModifier = c.modifier;
        localSettings.HotkeyKey = c.key;
        HotkeyPage local{localFocus, localSettings, localKeys, codePage,
                         [] { return FrameworkOutcome(); }};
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
    EXPECT_EQ(settings.HotkeyKey, kEscKey) << "the old hotkey holds until one is captured";
    EXPECT_FALSE(page.TabSheet5Hide());
    EXPECT_EQ(saves, 1);
    page.TabSheet5.OnShow();
    EXPECT_TRUE(page.RadioButton8.Checked());
    EXPECT_FALSE(page.Edit4.Enabled());
    EXPECT_EQ(settings.HotkeyModifier, kModifierNone);
    EXPECT_EQ(settings.HotkeyKey, kEscKey);
}

TEST_F(HotkeyPageTest, AStoredKeyAloneStaysTheTriggerThroughShowingAndLeaving) {
    settings.HotkeyKey = 0x13;  // Pause, put in the file by hand
    page.TabSheet5.OnShow();
    EXPECT_TRUE(page.RadioButton9.Checked());
    EXPECT_FALSE(page.TabSheet5Hide());
    page.TabSheet5.OnShow();
    EXPECT_TRUE(page.RadioButton9.Checked());
    EXPECT_EQ(page.Edit4.Text(), "\x13");
    EXPECT_EQ(settings.HotkeyModifier, kModifierNone);
    EXPECT_EQ(settings.HotkeyKey, 0x13);
}

TEST_F(HotkeyPageTest, TheDefaultKeyTakesEffectAtOnceAndAgainChangesNothing) {
    page.RadioButton9.UserClick();
    Press({kVkControl}, 0x41);
    page.RadioButton8.UserClick();
    EXPECT_EQ(settings.HotkeyModifier, kModifierNone);
    EXPECT_EQ(settings.HotkeyKey, kEscKey);
    EXPECT_FALSE(page.Edit4.Enabled());
    EXPECT_EQ(page.Edit4.Text(), "Ctrl+A") << "the text stays";
    settings.HotkeyKey = 0x42;
    page.RadioButton8.UserClick();  // already checked: nothing
    EXPECT_EQ(settings.HotkeyKey, 0x42);
}

}  // namespace
}  // namespace hushpane
