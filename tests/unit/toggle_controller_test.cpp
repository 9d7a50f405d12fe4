/*
 * Drives a toggle controller with hand-made window messages and checks which of them hide the
 * screen, show it again or do nothing. Messages go into HandleQueuedMessage. What the controller
 * decides comes out as names in the recording actions' list, and NextToggleHides tells the state
 * it is left in. The settings, message boxes and hotkey registration are plain objects that a test
 * changes between messages. Some tests feed a message in while a hide is still running, through a
 * callback inside HideTrayButtons, and others set message times to arrange a late or early
 * WM_HOTKEY.
 */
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
    // The names in the order the controller called them. Tests compare the whole list, so an
    // extra, missing or reordered call fails them.
    std::vector<std::string> calls;
    // Runs inside the next HideTrayButtons only, as a box that pass opens would.
    std::function<void()> duringHideTrayButtons;

    void SetWindowsHidden(bool hide) override {
        calls.push_back(hide ? "SetWindowsHidden(true)" : "SetWindowsHidden(false)");
    }
    void MuteVolume() override { calls.push_back("MuteVolume"); }
    void HideTrayButtons() override {
        // Recorded before the callback runs, so whatever a nested message causes lands after this
        // entry in the list.
        calls.push_back("HideTrayButtons");
        // Taken out first: it may hand the controller a press that runs this pass again.
        const std::function<void()> during = std::exchange(duringHideTrayButtons, nullptr);
        if (during) during();
    }
    void ShowTrayButtons() override { calls.push_back("ShowTrayButtons"); }
    void OpenAfterHide() override { calls.push_back("OpenAfterHide"); }
    void PutSavedVolumeBack() override { calls.push_back("PutSavedVolumeBack"); }
    // Counted apart from calls, so that a key which is no press leaves the list of actions empty.
    void UserInput() override { ++userInputs; }
    int userInputs = 0;
};

// A controller running recording actions, with none of our message boxes in front unless a
// test puts one there. The settings are read afresh at every message, so a test sets them
// before its first.
struct Toggle {
    // The order of these members matters: C++ initializes them as declared, and the hotkey and the
    // controller are handed references to the ones above them. Moving either up would hand it
    // objects not yet constructed.
    Settings settings;
    RecordingActions actions;
    fake::CallLog log;
    fake::FakeMessageBoxes boxes{log};
    fake::FakeHotkeyRegistration registration{log};
    TriggerHotkey hotkey{registration, boxes, settings, [] { return WindowHandle{0x5000}; }};
    // Raised by the controller's last callback, which asks for a close again after one had to wait
    // for a running press.
    int closesAskedAgain = 0;
    ToggleController controller{settings, actions, boxes, hotkey, [this] { ++closesAskedAgain; }};

    // Counts the shows run so far, also across a later hide. NextToggleHides gives just the final
    // state, so the two together tell "never shown" from "shown and hidden again".
    int Shows() const {
        return static_cast<int>(
            std::count(actions.calls.begin(), actions.calls.end(), "SetWindowsHidden(false)"));
    }
};

// WM_HOTKEY packs the modifiers in the low word of lParam and the virtual key in the high word:
// 0x001B0000 is key 0x1B, Esc, with no modifier. The window is the one Toggle's hotkey is given.
const QueuedMessage kHotkey{0x5000, wm::kHotkey, kTriggerHotkeyId, 0x001B0000};

// In a notification wParam carries the modifier code or the mouse code, and lParam the key.
// Notify(2, 27) is Ctrl with Esc, and Notify(208, 0) is the mouse code.
QueuedMessage Notify(std::uintptr_t wParam, std::intptr_t lParam,
                     std::uint32_t message = HookNotifyMessage) {
    return QueuedMessage{12345, message, wParam, lParam};
}
QueuedMessage KeyUp(std::intptr_t key) {
    return Notify(0, key, hooklib::kHookKeyUpMessage);
}
const QueuedMessage kShowAsked{0x5000, kShowAskedMessage, 0, 0};
// The message as it reaches us at that tick.
QueuedMessage At(std::uint32_t time, QueuedMessage message) {
    // Changes its own copy, so the shared constants such as kHotkey keep an unset time for the
    // other cases.
    message.time = time;
    return message;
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
    // The pair must match in full, while the mouse code matches on wParam alone. Just the low 32
    // bits count: 0x100000000 becomes 0 and 0x10000001B becomes 0x1B, which is 27, so that case is
    // still Esc with no modifier. In the last case the key does not match, 1 against 65, yet
    // wParam 208 is the mouse code and so a press.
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
        // A new controller for each case, so it starts with nothing hidden and an accepted press
        // has to be a hide.
        Toggle t;
        t.settings.HotkeyModifier = c.modifier;
        t.settings.HotkeyKey = c.key;
        t.settings.MouseCode = c.mouse;
        t.controller.HandleQueuedMessage(c.message);
        EXPECT_EQ(!t.actions.calls.empty(), c.isPress);
        // An accepted press must also flip the state: after a hide the next toggle shows, so
        // NextToggleHides turns false.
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
    // The show puts the volume back although the hide ran with muting off. The action is asked for
    // whatever the setting was at the time of the hide.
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
    // The held press runs after the hide has finished and flipped the state, so it is a show. Run
    // at once inside the hide, it would have found the state unflipped and hidden a second time.
    EXPECT_EQ(t.actions.calls,
              (std::vector<std::string>{"SetWindowsHidden(true)", "HideTrayButtons",
                                        "SetWindowsHidden(false)", "PutSavedVolumeBack",
                                        "ShowTrayButtons"}));
    EXPECT_TRUE(t.controller.NextToggleHides());
}

TEST(ToggleControllerTest, DropsAHeldMessageThatIsNoPress) {
    Toggle t;
    // Ctrl with Esc does not match the default trigger. Being held must not turn it into a press,
    // so the list keeps just the two entries of the hide.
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
    // The message is built from the case's own settings, so it would count as a press in each
    // case. What decides is whether a box is in front and whether the key is one that answers it.
    // In the last case wParam 208 is the mouse code, and a button does not answer a box this way.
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
    // The box is in front just while the nested Esc arrives, and is gone when the hide ends. The
    // controller therefore has to judge the box on arrival: judged later, the Esc would count as a
    // held press and bring the windows back.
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
    // True means the close may go on at once. With nothing cleared there is nothing to show first,
    // so no action runs.
    EXPECT_TRUE(t.controller.ShowBeforeClose());
    EXPECT_TRUE(t.actions.calls.empty()) << "nothing is hidden yet";

    t.controller.HandleQueuedMessage(Notify(0, 27));
    t.actions.calls.clear();
    EXPECT_TRUE(t.controller.ShowBeforeClose());
    // The close runs the same three steps, in the same order, as a show press.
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
    // Keys and buttons from the library that do not match the trigger count as input. The press
    // itself, a key coming up and a message with another number do not.
    const InputCase cases[] = {
        {"another key", Notify(0, 0x41), true},
        {"Ctrl with Esc", Notify(2, 27), true},
        {"another mouse button", Notify(0, 0, hooklib::kHookButtonMessage), true},
        {"the press itself", Notify(0, 27), false},
        {"a message of the window's own", Notify(0, 27, 0x100), false},
        {"a key coming up", KeyUp(0x41), false},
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
    // The box stands for one the hide opens halfway. The registration is still empty then, and is
    // made after the actions have returned.
    t.actions.duringHideTrayButtons = [&] {
        t.boxes.ShowMessage("no tray", "Hushpane");
        EXPECT_FALSE(t.registration.registered) << "claimed while the box was open";
    };
    // The hide comes from the mouse code, yet the hotkey claimed is the keyboard combination in
    // the settings, Ctrl with A.
    t.controller.HandleQueuedMessage(Notify(208, 0));
    EXPECT_EQ(t.registration.registered,
              (fake::FakeHotkeyRegistration::Combination{kModifierCtrl, 0x41}));
}

// A press of the hotkey reaches us twice: from the library, then as WM_HOTKEY. The library's
// notification is the press; WM_HOTKEY only runs a show the library did not hear.
struct HotkeyCase {
    const char* name;
    // Listed in the order the controller reads them, which need not be the order of their times.
    std::vector<QueuedMessage> messages;
    // Shows run, and whether the screen is left cleared.
    int shows;
    bool cleared;
};

TEST(ToggleControllerTest, EachPressOfTheHotkeyRunsOnePressHoweverLongItIsHeld) {
    const QueuedMessage esc = Notify(0, 27);
    const QueuedMessage up = KeyUp(27);
    const QueuedMessage middle = Notify(208, 0);
    const QueuedMessage click = Notify(0, 0, hooklib::kHookButtonMessage);
    // To trace a case, follow the state. In the first, esc hides, the second esc shows, and
    // kHotkey is the same press heard again, so there is one show. In {esc, up, kHotkey} the
    // library heard no second press, so the hotkey runs the show itself. With {esc, kHotkey,
    // kHotkey, kHotkey, up} the key has not come up since the hide, so its hotkeys are repeats and
    // show nothing.
    const HotkeyCase cases[] = {
        {"heard by both", {esc, up, esc, kHotkey, up}, 1, false},
        {"heard only as a hotkey, as over a program with more rights",
         {esc, up, kHotkey},
         1,
         false},
        {"the hide's key held: its auto-repeats come as hotkeys once it is claimed",
         {esc, kHotkey, kHotkey, kHotkey, up},
         0,
         true},
        {"the show's key held: its hotkey and auto-repeats",
         {esc, up, esc, kHotkey, kHotkey, kHotkey, up},
         1,
         false},
        {"a hide pressed while the hotkey still waits for the show's activation",
         {esc, up, esc, kHotkey, up, esc, kHotkey},
         1,
         true},
        {"a click queued between the show's notification and its hotkey",
         {esc, up, esc, click, kHotkey, up},
         1,
         false},
        {"a hide by the mouse queued between the show's notification and its hotkey",
         {esc, up, esc, middle, kHotkey, up},
         1,
         true},
        {"the hotkey after a show by the mouse", {middle, middle, kHotkey}, 1, false},
        {"a stray hotkey once the screen shows", {kHotkey}, 0, false},
        {"a show whose hotkey never came (Shift held), a hide by the mouse, an unheard show",
         {esc, up, esc, up, middle, kHotkey},
         2,
         false},
        {"a hook the system stopped waiting for: the hotkey comes before the notification",
         {esc, up, kHotkey, esc, up},
         1,
         false},
        {"the same with a click before the late notification: a press of its own",
         {esc, up, kHotkey, click, esc, up},
         1,
         true},
        // Wine makes WM_HOTKEY of the key's input as the queue is read, after what was posted.
        {"the held hide key's hotkeys read after its key-up",
         {esc, At(500, up), At(200, kHotkey), At(300, kHotkey)},
         0,
         true},
        {"presses read ahead of the show's hotkey",
         {esc, up, At(300, esc), At(400, up), esc, At(700, up), At(350, kHotkey)},
         1,
         true},
        {"an unheard press after the last key-up", {esc, At(500, up), At(900, kHotkey)}, 1, false},
    };
    for (const HotkeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Toggle t;
        // Unless a case says otherwise each message comes 10 ms after the one before, in the
        // order listed.
        std::uint32_t now = 0;
        for (QueuedMessage message : c.messages) {
            now += 10;
            // Zero stands for "not set" here, so a case cannot ask for tick 0. With times given, a
            // hotkey stamped 200 read after a key-up stamped 500 belongs to the time the key was
            // still down, while one stamped 900 is a new press.
            if (message.time == 0) message.time = now;
            t.controller.HandleQueuedMessage(message);
        }
        EXPECT_EQ(t.Shows(), c.shows);
        EXPECT_EQ(t.controller.NextToggleHides(), !c.cleared);
    }
}

TEST(ToggleControllerTest, ANotificationLongAfterAnUnheardHotkeyIsANewPress) {
    Toggle t;
    // The hide, its key-up, then a show that was heard just as a hotkey. A notification soon after
    // would be taken for the same press arriving late, as in the table above where it follows 10
    // ms later.
    for (const QueuedMessage& m : {At(10, Notify(0, 27)), At(20, KeyUp(27)), At(30, kHotkey)}) {
        t.controller.HandleQueuedMessage(m);
    }
    ASSERT_TRUE(t.controller.NextToggleHides());
    // 5000 ms after the hotkey, the notification is too late to belong to it. If the controller
    // waited for it without a limit, this press would be swallowed.
    t.controller.HandleQueuedMessage(At(5030, Notify(0, 27)));
    EXPECT_FALSE(t.controller.NextToggleHides()) << "a later press clears the screen again";
}

TEST(ToggleControllerTest, TheHotkeyIsClaimedWithoutAutoRepeatsWhereTheSystemKnowsHow) {
    for (const bool knowsNoRepeat : {true, false}) {
        SCOPED_TRACE(knowsNoRepeat ? "Windows 7 on" : "XP and Vista");
        Toggle t;
        t.registration.knowsNoRepeat = knowsNoRepeat;
        t.controller.HandleQueuedMessage(Notify(0, 27));
        // The claim has to succeed on both kinds of system. They differ in whether the
        // registration asks for no repeats.
        EXPECT_TRUE(t.hotkey.IsRegistered());
        EXPECT_EQ(t.registration.registeredWithoutRepeats, knowsNoRepeat);
        // A held key's repeats, where the system sends them: no show until the key comes up.
        t.controller.HandleQueuedMessage(kHotkey);
        EXPECT_EQ(t.Shows(), 0);
    }
}

TEST(ToggleControllerTest, ASecondStartBringsTheClearedScreenBackAndTheNextPressClearsIt) {
    Toggle t;
    EXPECT_FALSE(t.controller.ShowAsked()) << "nothing is cleared: the second start says so";
    t.controller.HandleQueuedMessage(Notify(0, 27));
    t.controller.HandleQueuedMessage(KeyUp(27));
    // ShowAsked answers whether there is something to bring back. The show itself comes with the
    // message that follows.
    ASSERT_TRUE(t.controller.ShowAsked());
    t.controller.HandleQueuedMessage(kShowAsked);
    EXPECT_EQ(t.Shows(), 1);
    EXPECT_FALSE(t.controller.LastPressByMouse()) << "it may give the focus back";
    // A stray hotkey (say the trigger was claimed again meanwhile) finds nothing cleared, and
    // the next press of the trigger clears the screen rather than being swallowed.
    t.controller.HandleQueuedMessage(kHotkey);
    // The earlier show came from a message and not from the hotkey, so no notification is owed for
    // it and this one is a press of its own.
    t.controller.HandleQueuedMessage(Notify(0, 27));
    EXPECT_FALSE(t.controller.NextToggleHides());
    EXPECT_EQ(t.Shows(), 1);
}

TEST(ToggleControllerTest, ASecondStartDuringTheHidePressShowsOnceThePressHasEnded) {
    Toggle t;
    t.actions.duringHideTrayButtons = [&] {
        // The state has not flipped yet while the hide runs, but the answer is already true,
        // because the running press is about to leave the screen cleared.
        EXPECT_TRUE(t.controller.ShowAsked());
        t.controller.HandleQueuedMessage(kShowAsked);
        EXPECT_EQ(t.Shows(), 0) << "presses never run inside each other";
    };
    t.controller.HandleQueuedMessage(Notify(0, 27));
    // The request was held like a press and ran after the hide, so one show has taken place and
    // the next press hides again.
    EXPECT_EQ(t.Shows(), 1);
    EXPECT_TRUE(t.controller.NextToggleHides());
}

TEST(ToggleControllerTest, ACloseDuringTheHidePressWaitsForItThenShowsEverything) {
    Toggle t;
    t.actions.duringHideTrayButtons = [&] {
        // Exit from the icon's menu, taken by the loop of the box the pass showed.
        EXPECT_FALSE(t.controller.ShowBeforeClose());
        EXPECT_EQ(t.closesAskedAgain, 0);
    };
    t.controller.HandleQueuedMessage(Notify(0, 27));
    // Asked again once, after the hide has ended. The controller does not show anything by itself
    // at this point: the repeated close does that through ShowBeforeClose.
    EXPECT_EQ(t.closesAskedAgain, 1);
    EXPECT_FALSE(t.controller.NextToggleHides()) << "the press ran to its end";
    EXPECT_TRUE(t.controller.ShowBeforeClose());
    EXPECT_EQ(t.Shows(), 1);
    // A close that could go on at once does not ask for another, or closing would go round in a
    // loop.
    EXPECT_EQ(t.closesAskedAgain, 1);
}

}  // namespace
}  // namespace hushpane
