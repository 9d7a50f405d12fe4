/*
 * Checks when the trigger combination is registered as a hotkey and when it is let go. Claim reads
 * the settings and registers; Release, destruction and an open message box give the combination
 * up, and the closing of the box brings back only a claim that still stands. The table test makes
 * a new desk for each case and compares what the fake registration holds at the end.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "hiding/TriggerHotkey.h"
#include "platform/VirtualKeys.h"
#include "tests/fakes/FakeHotkeyRegistration.h"
#include "tests/fakes/FakeMessageBoxes.h"

namespace hushpane {
namespace {

using Combination = fake::FakeHotkeyRegistration::Combination;

// The log comes before the fakes that write to it, and the hotkey comes last, so it is destroyed
// first, while registration and boxes still exist.
struct Desk {
    Settings settings;
    fake::CallLog log;
    fake::FakeMessageBoxes boxes{log};
    fake::FakeHotkeyRegistration registration{log};
    // Optional so that a case can destroy the hotkey early with reset.
    std::optional<TriggerHotkey> hotkey{std::in_place, registration, boxes, settings,
                                        [] { return WindowHandle{0x5000}; }};
};

struct RegistrationCase {
    const char* name;
    std::int32_t modifier;
    std::int32_t key;
    // What happens after the claim.
    void (*then)(Desk&);
    // What the fake holds after then has run; nullopt means no combination.
    std::optional<Combination> registered;
};

TEST(TriggerHotkeyTest, HoldsTheTriggerFromTheHideUntilTheShowHasUsedIt) {
    // 27 is the virtual key of Esc, and 3 is Alt (1) plus Ctrl (2) in the Windows hotkey
    // modifiers.
    const RegistrationCase cases[] = {
        {"Esc, claimed", hooklib::kModifierNone, kVkEscape, [](Desk&) {}, Combination{0, 27}},
        {"Ctrl+Alt+F1, claimed", hooklib::kModifierCtrlAlt, kVkF1, [](Desk&) {},
         Combination{3, kVkF1}},
        {"released once the show has activated", hooklib::kModifierNone, kVkEscape,
         [](Desk& d) { d.hotkey->Release(); }, std::nullopt},
        {"given up at exit", hooklib::kModifierNone, kVkEscape, [](Desk& d) { d.hotkey.reset(); },
         std::nullopt},
        {"given up while a box of ours is open", hooklib::kModifierNone, kVkEscape,
         [](Desk& d) {
             d.boxes.whileOpen = [&d] { EXPECT_FALSE(d.registration.registered); };
             d.boxes.ShowMessage("text", "Hushpane");
         },
         Combination{0, 27}},
        {"a box that opens after the release takes nothing back", hooklib::kModifierNone, kVkEscape,
         [](Desk& d) {
             d.hotkey->Release();
             d.boxes.ShowMessage("text", "Hushpane");
         },
         std::nullopt},
        {"another program holds it", hooklib::kModifierNone, kVkEscape,
         [](Desk& d) {
             // Released first, so that the Claim below is a new registration and meets the other
             // program's.
             d.hotkey->Release();
             d.registration.heldByAnotherProgram = true;
             d.hotkey->Claim();
             EXPECT_FALSE(d.hotkey->IsRegistered());
         },
         std::nullopt},
        {"no key a hotkey can have", hooklib::kModifierNone, 0, [](Desk&) {}, std::nullopt},
        {"a modifier the library never sends", 4, kVkEscape, [](Desk&) {}, std::nullopt},
    };
    for (const RegistrationCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        // Set after the hotkey was built, so Claim has to read the settings when it is called.
        desk.settings.HotkeyModifier = c.modifier;
        desk.settings.HotkeyKey = c.key;
        desk.hotkey->Claim();
        c.then(desk);
        EXPECT_EQ(desk.registration.registered, c.registered);
    }
}

TEST(TriggerHotkeyTest, AClaimDuringABoxWaitsForTheBoxToClose) {
    Desk desk;
    desk.boxes.whileOpen = [&desk] {
        // The one claim of this test; the registration follows by itself when the box closes.
        desk.hotkey->Claim();
        EXPECT_FALSE(desk.registration.registered);
    };
    desk.boxes.ShowMessage("text", "Hushpane");
    EXPECT_EQ(desk.registration.registered, (Combination{0, 27}));
}

}  // namespace
}  // namespace hushpane
