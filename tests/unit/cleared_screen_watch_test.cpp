#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hiding/ClearedScreenWatch.h"
#include "hiding/WindowHider.h"
#include "platform/VirtualKeys.h"
#include "tests/fakes/FakePlatform.h"

namespace hushpane {
namespace {

constexpr WindowHandle kEditor = 0x10;
constexpr WindowHandle kViewer = 0x20;
constexpr std::uint32_t kTick = 200;

// Two windows hidden by a press of Esc, with the watch started as the hide press starts it.
class Desk {
  public:
    fake::FakePlatform fakes;
    HidingState state;
    Settings settings;
    WindowHider hider{fakes.windows, fakes.kernel, fakes.clock, fakes.stackTicker, state, [] {}};
    ClearedScreenWatch watch{fakes.windows,     hider,   fakes.clock, fakes.keys,
                             fakes.watchTicker, settings};

    Desk() {
        fakes.windows.Add({kEditor, "Editor", true, "Edit", kNoWindow, 42});
        fakes.windows.Add({kViewer, "Viewer", true, "View", kNoWindow, 43});
        // The press's key is down as the hide runs, and up before the first tick.
        fakes.clock.lastInput = fakes.clock.now;
        fakes.keys.downNow = {kVkEscape};
        hider.SetWindowsHidden(true, false);
        watch.Start(state.HiddenWindows, /*byMouse=*/false);
        fakes.keys.downNow.clear();
        fakes.clock.lastInput += 80;
    }

    void ShowByItself(WindowHandle window) { fakes.windows.Find(window)->visible = true; }
    // The next tick, once its time has come; false when the watch no longer ticks.
    bool Tick() {
        fakes.clock.now += kTick;
        return fakes.watchTicker.Tick();
    }
    long HidesAsked(WindowHandle window) const {
        return std::count(fakes.log.calls.begin(), fakes.log.calls.end(),
                          "hide " + std::to_string(window));
    }
};

class ClearedScreenWatchTest : public ::testing::Test, public Desk {};

TEST_F(ClearedScreenWatchTest, HidesAgainAWindowThatShowsItselfWithinATick) {
    EXPECT_TRUE(fakes.watchTicker.running);
    EXPECT_LE(fakes.watchTicker.intervalMs, 250u);
    ASSERT_TRUE(Tick());
    ShowByItself(kEditor);
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(fakes.windows.Visible(kEditor));
    // Shown again before any tick saw it hidden: its program answers, so it is asked again.
    ShowByItself(kViewer);
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(fakes.windows.Visible(kViewer));
}

TEST_F(ClearedScreenWatchTest, AsksAHungWindowNothingMoreAndStopsForOneThatKeepsShowing) {
    fake::FakeWindow& hung = *fakes.windows.Find(kViewer);
    hung.hung = true;
    hung.visible = true;  // its hide waits in its queue
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Tick());
    EXPECT_EQ(HidesAsked(kViewer), 1) << "only the press's own request";

    for (int i = 0; i < 6; ++i) {
        ShowByItself(kEditor);
        Tick();
    }
    EXPECT_TRUE(fakes.windows.Visible(kEditor)) << "left to its program after a few tries";
    EXPECT_EQ(HidesAsked(kEditor), 1 + 3);
}

struct LeftVisibleCase {
    const char* name;
    // What happens before the window shows.
    void (*before)(Desk&);
};

TEST(ClearedScreenWatchCases, LeavesVisibleWhatTheUserBroughtBack) {
    const LeftVisibleCase cases[] = {
        {"input after the press's key came up",
         [](Desk& desk) { desk.fakes.clock.lastInput = desk.fakes.clock.now + 10; }},
        {"auto-open ran just now", [](Desk& desk) { desk.watch.NoteAutoOpen(); }},
        {"its handle now names another window",
         [](Desk& desk) {
             desk.fakes.windows.Destroy(kEditor);
             desk.fakes.windows.Add({kEditor, "New", false, "Other", kNoWindow, 42});
         }},
    };
    for (const LeftVisibleCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.Tick();
        c.before(desk);
        desk.ShowByItself(kEditor);
        desk.Tick();
        EXPECT_TRUE(desk.fakes.windows.Visible(kEditor));
    }
}

TEST_F(ClearedScreenWatchTest, KeysStillHeldFromThePressAreNotTheUsersInput) {
    fakes.keys.downNow = {kVkEscape};
    fakes.clock.lastInput += 500;  // the key repeating
    ASSERT_TRUE(Tick());
    ShowByItself(kEditor);
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(fakes.windows.Visible(kEditor));

    fakes.keys.downNow.clear();
    ASSERT_TRUE(Tick());  // now the press is over: its last input is the key coming up
    ShowByItself(kEditor);
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(fakes.windows.Visible(kEditor));
}

TEST_F(ClearedScreenWatchTest, AClicksReleaseThatComesLateIsStillTheClicksOwn) {
    // The button reads as up at once; its release reaches the system a little later.
    watch.Start(state.HiddenWindows, /*byMouse=*/true);
    fakes.clock.now += 15;
    fakes.watchTicker.Tick();
    fakes.clock.lastInput = fakes.clock.now + 20;
    fakes.clock.now += 45;
    fakes.watchTicker.Tick();
    ShowByItself(kEditor);
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(fakes.windows.Visible(kEditor));
}

TEST_F(ClearedScreenWatchTest, AutoOpenSparesOnlyWhatShowsInItsFirstSeconds) {
    watch.NoteAutoOpen();
    ShowByItself(kEditor);
    ASSERT_TRUE(Tick());
    EXPECT_TRUE(fakes.windows.Visible(kEditor));
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Tick());
    ShowByItself(kViewer);
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(fakes.windows.Visible(kViewer));
}

TEST_F(ClearedScreenWatchTest, NeverLooksAtAWindowOpenedAfterTheHideAndEndsWithTheShow) {
    fakes.windows.Add({0x30, "Opened later", true, "Edit", kNoWindow, 42});
    ASSERT_TRUE(Tick());
    EXPECT_TRUE(fakes.windows.Visible(0x30));
    watch.Stop();
    EXPECT_FALSE(fakes.watchTicker.running);
}

}  // namespace
}  // namespace hushpane
