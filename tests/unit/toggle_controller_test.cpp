#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hiding/ToggleController.h"
#include "platform/fake/FakeSystem.h"

namespace hushpane {
namespace {

class RecordingActions : public ToggleActions {
  public:
    std::vector<std::string> calls;
    std::function<void()> duringHideTrayButtons;

    void SetWindowsHidden(bool hide) override {
        calls.push_back(hide ? "SetWindowsHidden(true)" : "SetWindowsHidden(false)");
    }
    void ToggleMute() override { calls.push_back("ToggleMute"); }
    void HideTrayButtons() override {
        calls.push_back("HideTrayButtons");
        if (duringHideTrayButtons) duringHideTrayButtons();
    }
    void ShowTrayButtons() override { calls.push_back("ShowTrayButtons"); }
    void OpenAfterHide() override { calls.push_back("OpenAfterHide"); }
    void PutSavedVolumeBack() override { calls.push_back("PutSavedVolumeBack"); }
};

// Our message boxes, none open unless a test opens one.
struct NoBoxes {
    fake::CallLog log;
    fake::FakeMessageBoxes boxes{log};
};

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
        {"Esc with no modifier", ModNone, kEscKey, 208, Notify(0, 27), true},
        {"Ctrl with Esc", ModNone, kEscKey, 208, Notify(2, 27), false},
        {"mouse code, any lParam", ModNone, kEscKey, 208, Notify(208, 99999), true},
        {"mouse code, lParam 0", ModNone, kEscKey, 208, Notify(208, 0), true},
        {"modifier matches, other key", ModCtrl, 0x41, 208, Notify(2, 0x42), false},
        {"Ctrl+A hotkey", ModCtrl, 0x41, 208, Notify(2, 0x41), true},
        {"old Esc after a new hotkey", ModCtrl, 0x41, 208, Notify(0, 27), false},
        {"other message number", ModNone, kEscKey, 208, Notify(0, 27, 2009), false},
        {"WM_KEYDOWN with Esc", ModNone, kEscKey, 208, Notify(0, 27, 0x100), false},
        {"negative key kept exact", ModNone, -1, 208, Notify(0, -1), true},
        {"high bits beyond 32 ignored", ModNone, kEscKey, 208,
         Notify(0x100000000ULL, 0x10000001BLL), true},
        {"mouse code moved", ModNone, kEscKey, 7, Notify(208, 0), false},
        {"modifier equal to the mouse code", 208, 65, 208, Notify(208, 1), true},
    };
    for (const AcceptanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.HotkeyModifier = c.modifier;
        settings.HotkeyKey = c.key;
        settings.MouseCode = c.mouse;
        RecordingActions actions;
        NoBoxes none;
        ToggleController controller(settings, actions, none.boxes);
        controller.HandleQueuedMessage(c.message);
        EXPECT_EQ(!actions.calls.empty(), c.isPress);
        EXPECT_EQ(controller.NextToggleHides(), !c.isPress);
    }
}

struct OrderCase {
    const char* name;
    std::uint8_t mute;
    std::uint8_t autoOpen;
    std::vector<std::string> hide;
    std::vector<std::string> show;
};

TEST(ToggleControllerTest, RunsTheActionsOfHideAndShowPressesInOrder) {
    const OrderCase cases[] = {
        {"no options",
         0,
         0,
         {"SetWindowsHidden(true)", "HideTrayButtons"},
         {"SetWindowsHidden(false)", "ShowTrayButtons"}},
        {"mute",
         1,
         0,
         {"SetWindowsHidden(true)", "ToggleMute", "HideTrayButtons"},
         {"SetWindowsHidden(false)", "ToggleMute", "ShowTrayButtons"}},
        {"auto-open opens on hides only",
         0,
         1,
         {"SetWindowsHidden(true)", "HideTrayButtons", "OpenAfterHide"},
         {"SetWindowsHidden(false)", "ShowTrayButtons"}},
        {"flag bytes other than 1 count as on",
         5,
         200,
         {"SetWindowsHidden(true)", "ToggleMute", "HideTrayButtons", "OpenAfterHide"},
         {"SetWindowsHidden(false)", "ToggleMute", "ShowTrayButtons"}},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.MuteWhileHidden = c.mute;
        settings.AutoOpen = c.autoOpen;
        RecordingActions actions;
        NoBoxes none;
        ToggleController controller(settings, actions, none.boxes);

        controller.HandleQueuedMessage(Notify(0, 27));
        EXPECT_EQ(actions.calls, c.hide);
        EXPECT_FALSE(controller.NextToggleHides());

        actions.calls.clear();
        controller.HandleQueuedMessage(Notify(208, 0));
        EXPECT_EQ(actions.calls, c.show);
        EXPECT_TRUE(controller.NextToggleHides());
    }
}

TEST(ToggleControllerTest, ReadsTheSettingsAfreshAtEveryPress) {
    Settings settings;
    RecordingActions actions;
    NoBoxes none;
    ToggleController controller(settings, actions, none.boxes);

    controller.HandleQueuedMessage(Notify(0, 27));  // hide, mute off
    settings.MuteWhileHidden = 1;
    settings.HotkeyModifier = ModCtrlAlt;
    settings.HotkeyKey = 0x5A;
    actions.calls.clear();
    controller.HandleQueuedMessage(Notify(0, 27));  // Esc no longer counts
    EXPECT_TRUE(actions.calls.empty());
    controller.HandleQueuedMessage(Notify(3, 0x5A));
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"SetWindowsHidden(false)", "ToggleMute",
                                                       "ShowTrayButtons"}));
    controller.HandleQueuedMessage(Notify(3, 0x5A));
    EXPECT_FALSE(controller.NextToggleHides());  // the third press hides again
}

TEST(ToggleControllerTest, HoldsANotificationThatArrivesWhileAPressShowsAMessageBox) {
    Settings settings;
    RecordingActions actions;
    NoBoxes none;
    ToggleController controller(settings, actions, none.boxes);
    // The box's loop hands us the next press while the first is still running.
    actions.duringHideTrayButtons = [&] {
        actions.duringHideTrayButtons = nullptr;
        controller.HandleQueuedMessage(Notify(0, 27));
        EXPECT_TRUE(controller.NextToggleHides());  // the first press has not flipped yet
    };
    controller.HandleQueuedMessage(Notify(0, 27));
    EXPECT_EQ(actions.calls,
              (std::vector<std::string>{"SetWindowsHidden(true)", "HideTrayButtons",
                                        "SetWindowsHidden(false)", "ShowTrayButtons"}));
    EXPECT_TRUE(controller.NextToggleHides());
}

TEST(ToggleControllerTest, DropsAHeldMessageThatIsNoPress) {
    Settings settings;
    RecordingActions actions;
    NoBoxes none;
    ToggleController controller(settings, actions, none.boxes);
    actions.duringHideTrayButtons = [&] {
        actions.duringHideTrayButtons = nullptr;
        controller.HandleQueuedMessage(Notify(2, 27));
    };
    controller.HandleQueuedMessage(Notify(0, 27));
    EXPECT_EQ(actions.calls.size(), 2u);
    EXPECT_FALSE(controller.NextToggleHides());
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
        {"Esc closing the box", ModNone, kEscKey, true, false},
        {"Enter closing the box", ModNone, 0x0D, true, false},
        {"Space closing the box", ModNone, 0x20, true, false},
        {"Alt+F4 closing the box", ModAlt, 0x73, true, false},
        {"Esc with the box behind another program", ModNone, kEscKey, false, true},
        {"a combination the box ignores", ModCtrlAlt, 0x5A, true, true},
        {"the middle button", 208, 0, true, true},
    };
    for (const BoxKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Settings settings;
        settings.HotkeyModifier = c.modifier;
        settings.HotkeyKey = c.key;
        RecordingActions actions;
        NoBoxes boxes;
        boxes.boxes.inFront = c.boxInFront;
        ToggleController controller(settings, actions, boxes.boxes);
        controller.HandleQueuedMessage(Notify(static_cast<std::uintptr_t>(c.modifier), c.key));
        EXPECT_EQ(controller.NextToggleHides(), !c.toggles);
    }
}

TEST(ToggleControllerTest, TheEscThatClosesABoxOfTheHidingPressLeavesTheScreenCleared) {
    Settings settings;
    RecordingActions actions;
    NoBoxes boxes;
    ToggleController controller(settings, actions, boxes.boxes);
    bool boxShown = false;
    actions.duringHideTrayButtons = [&] {
        if (boxShown) return;
        boxShown = true;
        boxes.boxes.inFront = true;
        controller.HandleQueuedMessage(Notify(0, 27));
        boxes.boxes.inFront = false;
    };
    controller.HandleQueuedMessage(Notify(0, 27));
    EXPECT_EQ(actions.calls,
              (std::vector<std::string>{"SetWindowsHidden(true)", "HideTrayButtons"}));
    EXPECT_FALSE(controller.NextToggleHides());
}

TEST(ToggleControllerTest, ClosingWhileClearedShowsEverythingAndPutsTheVolumeBack) {
    Settings settings;
    RecordingActions actions;
    NoBoxes none;
    ToggleController controller(settings, actions, none.boxes);
    controller.ShowBeforeClose();
    EXPECT_TRUE(actions.calls.empty()) << "nothing is hidden yet";

    controller.HandleQueuedMessage(Notify(0, 27));
    actions.calls.clear();
    controller.ShowBeforeClose();
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"SetWindowsHidden(false)",
                                                       "PutSavedVolumeBack", "ShowTrayButtons"}));
    EXPECT_TRUE(controller.NextToggleHides()) << "a close that fails leaves the next press hiding";
}

}  // namespace
}  // namespace hushpane
