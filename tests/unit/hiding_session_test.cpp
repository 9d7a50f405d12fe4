/*
 * Runs whole hides and shows against a fake platform. A queued Esc goes to the ToggleController,
 * which has the HidingSession hide on the first press and show on the next; the tests then read
 * the outcome from the fakes: window visibility, tray buttons, volume, opened files and the text
 * of the saved record. The fakes share one call log, which tests clear between presses to look at
 * the show alone. Timed work moves on when a test advances the fake clock and then ticks the
 * ticker.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "hiding/HiddenRecord.h"
#include "hiding/HidingSession.h"
#include "hiding/ToggleController.h"
#include "tests/fakes/FakePlatform.h"

namespace hushpane {
namespace {

constexpr WindowHandle kEditor = 0x111;
constexpr WindowHandle kViewer = 0x112;
constexpr WindowHandle kTaskbar = 0x100;
constexpr WindowHandle kToolbar = 0x103;
constexpr WindowHandle kChevron = 0x104;
constexpr std::uint32_t kShellProcess = 900;
constexpr QueuedMessage kEsc{0x999, HookNotifyMessage, 0, 27};

// A desktop with two windows, a classic notification area and a volume, and the session taking
// presses of Esc from the controller, as the main window hands them on.
class HidingSessionTest : public ::testing::Test {
  protected:
    // The order of these members matters: each later one is built from those above it, and
    // destruction runs in reverse, so the fakes and settings outlive the objects that were handed
    // them.
    fake::FakePlatform fakes;
    Settings settings;
    TriggerHotkey hotkey{fakes.hotkeys, fakes.boxes, settings, [] { return WindowHandle{0x5000}; }};
    HidingSession session{fakes.platform,       settings,
                          "Hushpane",           [] { return WindowHandle{0x5000}; },
                          [] { return false; }, [this] { hotkey.Release(); }};
    ToggleController controller{settings, session, fakes.boxes, hotkey, [] {}};

    HidingSessionTest() {
        // Muting makes the volume a step of its own, with its own save of the record.
        settings.MuteWhileHidden = 1;
        fakes.windows.Add({kEditor, "Editor", true, "Notepad", kNoWindow, 42});
        fakes.windows.Add({kViewer, "Viewer", true, "Viewer", kNoWindow, 43});
        for (const WindowHandle window : {kTaskbar, kToolbar, kChevron}) {
            fakes.windows.Add({window, "", true, "Shell", kNoWindow, kShellProcess});
        }
        fakes.trayArea.windows = {kTaskbar, kToolbar};
        fakes.trayArea.chevron = kChevron;
        fakes.trayArea.buttons = {{7, "QQ", false}};
        fakes.mixer.volume = 30000;
        // Comes last, once the desktop, the tray and the volume are in place, and before any
        // press.
        session.Begin();
    }

    // The session's window hider made the first ticker, for its restacking; the watch the second.
    fake::FakeTicker& StackTicker() { return fakes.tickers.Made(0); }
    fake::FakeTicker& WatchTicker() { return fakes.tickers.Made(1); }

    // Counts exact matches, so a call logged with further text is not included.
    long Logged(const std::string& call) const {
        return std::count(fakes.log.calls.begin(), fakes.log.calls.end(), call);
    }
};

TEST_F(HidingSessionTest, EachStepWritesTheRecordOnceAndAsksEachWindowWhoItIsOnce) {
    controller.HandleQueuedMessage(kEsc);

    // Three windows go into the record here, yet they share one save; saving after each window
    // would push the count above 3.
    EXPECT_EQ(Logged("record saved"), 3) << "the windows, the volume, the buttons";
    for (const WindowHandle window : {kEditor, kViewer, kChevron}) {
        EXPECT_EQ(fakes.windows.classAsked[window], 1) << window;
    }
    const std::optional<HiddenRecord> record =
        ParseHiddenRecord(fakes.hiddenRecord.contents.value_or(""));
    ASSERT_TRUE(record.has_value());
    // The chevron is recorded as a window of the shell's process, beside the two ordinary windows.
    // The taskbar and the toolbar must not appear.
    EXPECT_EQ(record->windows, (std::vector<RecordedWindow>{{kEditor, 42, "Notepad"},
                                                            {kViewer, 43, "Viewer"},
                                                            {kChevron, kShellProcess, "Shell"}}));
    EXPECT_EQ(record->buttons, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(record->shellProcessId, kShellProcess);
    // The volume from before the mute, not the muted one, since this is what a show has to put
    // back.
    EXPECT_EQ(record->savedVolume, 30000u);

    fakes.log.calls.clear();
    controller.HandleQueuedMessage(kEsc);
    EXPECT_EQ(Logged("record saved"), 1) << "once the volume is back: the buttons are not yet";
    // Removal has to be the very last call: a show cut short before it still leaves a record
    // behind.
    EXPECT_EQ(fakes.log.calls.back(), "record removed") << "once the show pass has ended";
    EXPECT_EQ(Logged("record removed"), 1);
}

TEST_F(HidingSessionTest, AWindowWhoseHideTheSystemDroppedLeavesTheRecordAndIsLeftWhereItIs) {
    fake::FakeWindow& refusing = *fakes.windows.Find(kViewer);
    refusing.refusesRequests = true;
    controller.HandleQueuedMessage(kEsc);
    // Confirms the setup: the press asked for a hide, and the window is still on screen.
    ASSERT_TRUE(refusing.visible);
    // Runs until the watch stops its own ticker, for at most 100 ticks of 200 ms, 20 seconds of
    // fake time. The bound keeps a watch that goes on forever from hanging the test.
    for (int i = 0; i < 100 && WatchTicker().running; ++i) {
        fakes.clock.now += 200;
        WatchTicker().Tick();
    }
    const std::optional<HiddenRecord> record =
        ParseHiddenRecord(fakes.hiddenRecord.contents.value_or(""));
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(std::count_if(record->windows.begin(), record->windows.end(),
                            [](const RecordedWindow& w) { return w.handle == kViewer; }),
              0);

    fakes.log.calls.clear();
    controller.HandleQueuedMessage(kEsc);
    for (int i = 0; i < 10 && StackTicker().running; ++i) {
        fakes.clock.now += 15;
        StackTicker().Tick();
    }
    // Looks for 274, the decimal form of 0x112, anywhere in a call, so a show or a restack that
    // names the viewer fails alike.
    for (const std::string& call : fakes.log.calls) {
        EXPECT_EQ(call.find(std::to_string(kViewer)), std::string::npos) << call;
    }
    // Shows that the second press did its work, so the silence about the viewer is not that of a
    // show that did nothing.
    EXPECT_TRUE(fakes.windows.Visible(kEditor));
}

struct PressCase {
    const char* name;
    // Raw bytes as the settings hold them, not bools, so that a row can try 5 and 200.
    std::uint8_t mute;
    std::uint8_t autoOpen;
    // The volume while the screen is cleared, and what has been opened by then.
    std::uint32_t clearedVolume;
    std::size_t opened;
};

TEST(HidingSessionPressTest, AHideTakesWhatTheOptionsSayAndTheShowBringsBackAllOfIt) {
    const PressCase cases[] = {
        {"no options", 0, 0, 30000, 0},
        {"mute", 1, 0, 0, 0},
        {"auto-open opens on hides only", 0, 1, 30000, 1},
        {"flag bytes other than 1 count as on", 5, 200, 0, 1},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each row, so no volume, record or opened file carries over. The fixture
        // would not do: it turns muting on and calls Begin before a test body runs.
        fake::FakePlatform fakes;
        Settings settings;
        settings.MuteWhileHidden = c.mute;
        settings.AutoOpen = c.autoOpen;
        settings.AutoOpenKind = kOpenFile;
        // Set in each row, even where auto-open is off, so the AutoOpen byte alone decides whether
        // the file opens.
        settings.AutoOpenFile = "C:\\notes.txt";
        TriggerHotkey hotkey{fakes.hotkeys, fakes.boxes, settings, [] { return WindowHandle{1}; }};
        HidingSession session{fakes.platform,       settings,
                              "Hushpane",           [] { return WindowHandle{1}; },
                              [] { return false; }, [&hotkey] { hotkey.Release(); }};
        ToggleController controller{settings, session, fakes.boxes, hotkey, [] {}};
        fakes.windows.Add({kEditor, "Editor", true, "Notepad", kNoWindow, 42});
        for (const WindowHandle window : {kTaskbar, kToolbar}) {
            fakes.windows.Add({window, "", true, "Shell", kNoWindow, kShellProcess});
        }
        fakes.trayArea.windows = {kTaskbar, kToolbar};
        fakes.trayArea.buttons = {{7, "QQ", false}};
        fakes.mixer.volume = 30000;
        session.Begin();

        controller.HandleQueuedMessage(kEsc);
        EXPECT_FALSE(fakes.windows.Visible(kEditor));
        EXPECT_EQ(fakes.trayArea.HiddenCommands(), (std::vector<std::int32_t>{7}));
        EXPECT_EQ(fakes.mixer.volume, c.clearedVolume);
        EXPECT_EQ(fakes.shell.opened.size(), c.opened);

        controller.HandleQueuedMessage(kEsc);
        EXPECT_TRUE(fakes.windows.Visible(kEditor));
        EXPECT_TRUE(fakes.trayArea.HiddenCommands().empty());
        EXPECT_EQ(fakes.mixer.volume, 30000u) << "a show never mutes";
        // The list keeps what the hide opened, so an equal size means the show added nothing: in
        // the last row it stays at 1.
        EXPECT_EQ(fakes.shell.opened.size(), c.opened) << "nothing opens on a show";
        EXPECT_TRUE(session.screens().All().empty()) << "the screen ends with its show";
        EXPECT_FALSE(fakes.hiddenRecord.contents.has_value());
    }
}

}  // namespace
}  // namespace hushpane
