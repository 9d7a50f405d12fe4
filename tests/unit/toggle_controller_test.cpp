#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hiding/ToggleController.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "tests/fakes/FakeHotkeyRegistration.h"
#include "tests/fakes/FakeMessageBoxes.h"

namespace hushpane {
namespace {

using hooklib::kModifierAlt;
using hooklib::kModifierCtrl;
using hooklib::kModifierCtrlAlt;
using hooklib::kModifierNone;

class RecordingActions : public ToggleActions {
  public:
    std::vector<std::string> calls;
    // Runs inside the next HideTrayButtons only, as a box that pass opens would.
    std::function<void()> duringHideTrayButtons;

    void SetWindowsHidden(bool hide) override {
        calls.push_back(hide ? "SetWindowsHidden(true)" : "SetWindowsHidden(false)");
    }
    void MuteVolume() override { calls.push_back("MuteVolume"); }
    void HideTrayButtons() override {
        calls.push_back("HideTrayButtons");
        // Taken out first: it may hand the controller a press that runs this pass again.
        const std::function<void()> during = std::exchange(duringHideTrayButtons, nullptr);
        if (during) during();
    }
    void ShowTrayButtons() override { calls.push_back("ShowTrayButtons"); }
    void OpenAfterHide() override { calls.push_back("OpenAfterHide"); }
    void PutSavedVolumeBack() override { calls.push_back("PutSavedVolumeBack"); }
    void UserInput() override { ++userInputs; }
    int userInputs = 0;
};

// A controller running recording actions, with none of our message boxes in front unless a
// test puts one there. The settings are read afresh at every message, so a test sets them
// before its first.
struct Toggle {
    Settings settings;
    RecordingActions actions;
    fake::CallLog log;
    fake::FakeMessageBoxes boxes{log};
    fake::FakeHotkeyRegistration registration{log};
    TriggerHotkey hotkey{registration, boxes, settings, [] { return WindowHandle{0x5000}; }};
    ToggleController controller{settings, actions, boxes, hotkey};
};

const QueuedMessage kHotkey{0x5000, wm::kHotkey, kTriggerHotkeyId, 0x001B0000};

QueuedMessage Notify(std::uintptr_t wParam, std::intptr_t lParam,
                     std::uint32_t message = HookNotifyMessage) {
    return QueuedMessage{12345, message, wParam, lParam};
}

struct AcceptanceCase {
    const char* name;
    std::int32_t modifier;
    std::int32_t key;
    std::int32_t mouse;
    QueuedMessage message;
    bool isPress;
};

TEST(ToggleControllerTest, AcceptsExactlyTheHotkeyPairOrTheMouseCode) {
    const AcceptanceCase cases[] = {
        {"Esc with no modifier", kModifierNone, kVkEscape, 208, Notify(0, 27), true},
        {"Ctrl with Esc", kModifierNone, kVkEscape, 208, Notify(2, 27), false},
        {"mouse code, any lParam", kModifierNone, kVkEscape, 208, Notify(208, 99999), true},
        {"mouse code, lParam 0", kModifierNone, kVkEscape, 208, Notify(208, 0), true},
        {"modifier matches, other key", kModifierCtrl, 0x41, 208, Notify(2, 0x42), false},
        {"Ctrl+A hotkey", kModifierCtrl, 0x41, 208, Notify(2, 0x41), true},
        {"old Esc after a new hotkey", kModifierCtrl, 0x41, 208, Notify(0, 27), false},
        {"other message number", kModifierNone, kVkEscape, 208, Notify(0, 27, 2009), false},
        {"WM_KEYDOWN with Esc", kModifierNone, kVkEscape, 208, Notify(0, 27, 0x100), false},
        {"negative key kept exact", kModifierNone, -1, 208, Notify(0, -1), true},
        {"high bits beyond 32 ignored", kModifierNone, kVkEscape, 208,
         Notify(0x100000000ULL, 0x10000001BLL), true},
        {"mouse code moved", kModifierNone, kVkEscape, 7, Notify(208, 0), false},
        {"modifier equal to the mouse code", 208, 65, 208, Notify(208, 1), true},
    };
    for (const AcceptanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Toggle t;
        t.settings.HotkeyModifier = c.modifier;
        t.settings.HotkeyKey = c.key;
        t.settings.MouseCode = c.mouse;
        t.controller.HandleQueuedMessage(c.message);
        EXPECT_EQ(!t.actions.calls.empty(), c.isPress);
        EXPECT_EQ(t.controller.NextToggleHides(), !c.isPress);
    }
}

TEST(ToggleControllerTest, ReadsTheSettingsAfreshAtEveryPress) {
    Toggle t;

    t.controller.HandleQueuedMessage(Notify(0, 27));  // hide, mute off
    t.settings.MuteWhileHidden = 1;
    t.settings.HotkeyModifier = kModifierCtrlAlt;
    t.settings.HotkeyKey = 0x5A;
    t.actions.calls.clear();
    t.controller.HandleQueuedMessage(Notify(0, 27));  // Esc no longer counts
    EXPECT_TRUE(t.actions.calls.empty());
    t.controller.HandleQueuedMessage(Notify(3, 0x5A));
    EXPECT_EQ(t.actions.calls, (std::vector<std::string>{"SetWindowsHidden(false)",
                                                         "PutSavedVolumeBack", "ShowTrayButtons"}));
    t.controller.HandleQueuedMessage(Notify(3, 0x5A));
    EXPECT_FALSE(t.controller.NextToggleHides());  // the third press hides again
}

TEST(ToggleControllerTest, HoldsANotificationThatArrivesWhileAPressShowsAMessageBox) {
    Toggle t;
    // The box's loop hands us the next press while the first is still running.
    t.actions.duringHideTrayButtons = [&] {
        t.controller.HandleQueuedMessage(Notify(0, 27));
        EXPECT_TRUE(t.controller.NextToggleHides());  // the first press has not flipped yet
    };
    t.controller.HandleQueuedMessage(Notify(0, 27));
    EXPECT_EQ(t.actions.calls,
              (std::vector<std::string>{"SetWindowsHidden(true)", "HideTrayButtons",
                                        "SetWindowsHidden(false)", "PutSavedVolumeBack",
                                        "ShowTrayButtons"}));
    EXPECT_TRUE(t.controller.NextToggleHides());
}

TEST(ToggleControllerTest, DropsAHeldMessageThatIsNoPress) {
    Toggle t;
    t.actions.duringHideTrayButtons = [&] { t.controller.HandleQueuedMessage(Notify(2, 27)); };
    t.controller.HandleQueuedMessage(Notify(0, 27));
    EXPECT_EQ(t.actions.calls.size(), 2u);
    EXPECT_FALSE(t.controller.NextToggleHides());
}

struct BoxKeyCase {
    const char* name;
    std::int32_t modifier;
    std::int32_t key;
    bool boxInFront;
    bool toggles;
};

TEST(ToggleControllerTest, AKeyThatAnswersOneOfOurBoxesInFrontIsNoPress) {
    const BoxKeyCase cases[] = {
        {"Esc closing the box", kModifierNone, kVkEscape, true, false},
        {"Enter closing the box", kModifierNone, 0x0D, true, false},
        {"Space closing the box", kModifierNone, 0x20, true, false},
        {"Alt+F4 closing the box", kModifierAlt, 0x73, true, false},
        {"Esc with the box behind another program", kModifierNone, kVkEscape, false, true},
        {"a combination the box ignores", kModifierCtrlAlt, 0x5A, true, true},
        {"the middle button", 208, 0, true, true},
    };
    for (const BoxKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Toggle t;
        t.settings.HotkeyModifier = c.modifier;
        t.settings.HotkeyKey = c.key;
        t.boxes.inFront = c.boxInFront;
        t.controller.HandleQueuedMessage(Notify(static_cast<std::uintptr_t>(c.modifier), c.key));
        EXPECT_EQ(t.controller.NextToggleHides(), !c.toggles);
    }
}

TEST(ToggleControllerTest, TheEscThatClosesABoxOfTheHidingPressLeavesTheScreenCleared) {
    Toggle t;
    t.actions.duringHideTrayButtons = [&] {
        t.boxes.inFront = true;
        t.controller.HandleQueuedMessage(Notify(0, 27));
        t.boxes.inFront = false;
    };
    t.controller.HandleQueuedMessage(Notify(0, 27));
    EXPECT_EQ(t.actions.calls,
              (std::vector<std::string>{"SetWindowsHidden(true)", "HideTrayButtons"}));
    EXPECT_FALSE(t.controller.NextToggleHides());
}

TEST(ToggleControllerTest, ClosingWhileClearedShowsEverythingAndPutsTheVolumeBack) {
    Toggle t;
    t.controller.ShowBeforeClose();
    EXPECT_TRUE(t.actions.calls.empty()) << "nothing is hidden yet";

    t.controller.HandleQueuedMessage(Notify(0, 27));
    t.actions.calls.clear();
    t.controller.ShowBeforeClose();
    EXPECT_EQ(t.actions.calls, (std::vector<std::string>{"SetWindowsHidden(false)",
                                                         "PutSavedVolumeBack", "ShowTrayButtons"}));
    EXPECT_TRUE(t.controller.NextToggleHides())
        << "a close that fails leaves the next press hiding";
}

struct InputCase {
    const char* name;
    QueuedMessage message;
    bool isUsersInput;
};

TEST(ToggleControllerTest, AKeyOrButtonThatIsNoPressIsTheUsersInput) {
    const InputCase cases[] = {
        {"another key", Notify(0, 0x41), true},
        {"Ctrl with Esc", Notify(2, 27), true},
        {"another mouse button", Notify(0, 0, hooklib::kHookButtonMessage), true},
        {"the press itself", Notify(0, 27), false},
        {"a message of the window's own", Notify(0, 27, 0x100), false},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(c.name);
        Toggle t;
        t.controller.HandleQueuedMessage(c.message);
        EXPECT_EQ(t.actions.userInputs, c.isUsersInput ? 1 : 0);
    }
}

TEST(ToggleControllerTest, EveryHidePressEndsByClaimingTheHotkeyOnlyAfterItsBoxHasClosed) {
    Toggle t;
    t.settings.HotkeyModifier = kModifierCtrl;
    t.settings.HotkeyKey = 0x41;
    t.actions.duringHideTrayButtons = [&] {
        t.boxes.ShowMessage("no tray", "Hushpane");
        EXPECT_FALSE(t.registration.registered) << "claimed while the box was open";
    };
    t.controller.HandleQueuedMessage(Notify(208, 0));
    EXPECT_EQ(t.registration.registered,
              (fake::FakeHotkeyRegistration::Combination{kModifierCtrl, 0x41}));
}

// A press of the hotkey reaches us twice: from the library, then as WM_HOTKEY. The library's
// notification is the press; WM_HOTKEY only runs a show the library did not hear.
struct HotkeyCase {
    const char* name;
    std::vector<QueuedMessage> messages;
    // Shows run, and whether the screen is left cleared.
    int shows;
    bool cleared;
};

TEST(ToggleControllerTest, EachPressOfTheHotkeyRunsOnePress) {
    const QueuedMessage esc = Notify(0, 27);
    const QueuedMessage middle = Notify(208, 0);
    const HotkeyCase cases[] = {
        {"heard by both", {esc, esc, kHotkey}, 1, false},
        {"heard only as a hotkey, as over a program with more rights", {esc, kHotkey}, 1, false},
        {"a hide pressed while the hotkey still waits for the show's activation",
         {esc, esc, kHotkey, esc, kHotkey},
         1,
         true},
        {"the hotkey after a show by the mouse", {middle, middle, kHotkey}, 1, false},
        {"a stray hotkey once the screen shows", {kHotkey}, 0, false},
        {"a show whose hotkey never came (Shift held), a hide by the mouse, an unheard show",
         {esc, esc, middle, kHotkey},
         2,
         false},
    };
    for (const HotkeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Toggle t;
        for (const QueuedMessage& message : c.messages) t.controller.HandleQueuedMessage(message);
        EXPECT_EQ(
            std::count(t.actions.calls.begin(), t.actions.calls.end(), "SetWindowsHidden(false)"),
            c.shows);
        EXPECT_EQ(t.controller.NextToggleHides(), !c.cleared);
    }
}

}  // namespace
}  // namespace hushpane
