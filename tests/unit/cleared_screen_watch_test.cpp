/*
 * Hides two fake windows, starts ClearedScreenWatch on them, then lets windows turn visible again
 * and checks which ones the watch hides, leaves alone or reports as never gone. Desk builds the
 * hider and the watch on one set of fakes, so both work on the same windows and clock. A test
 * changes a window first and then calls Tick, which moves the clock and fires the watch's ticker;
 * one test sends a show event instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "hiding/ClearedScreenWatch.h"
#include "hiding/WindowHider.h"
#include "tests/fakes/FakePlatform.h"

namespace hushpane {
namespace {

constexpr WindowHandle kEditor = 0x10;
constexpr WindowHandle kViewer = 0x20;
constexpr std::uint32_t kTick = 200;

// Two windows hidden by a press, with the watch started as the hide press starts it.
class Desk {
  public:
    // Declared first because members are built in this order, and the hider and the watch are made
    // from its parts. neverWent likewise comes before the watch, whose callback writes to it.
    fake::FakePlatform fakes;
    ClearedScreen screen;
    WindowHider hider{fakes.windows, fakes.kernel, fakes.clock, fakes.tickers, [] {}, [] {}};
    std::vector<WindowHandle> neverWent;
    ClearedScreenWatch watch{fakes.windows, fakes.clock, fakes.tickers, fakes.showEvents,
                             [this](const RecordedWindow& w) { neverWent.push_back(w.handle); }};

    Desk() {
        fakes.windows.Add({kEditor, "Editor", true, "Edit", kNoWindow, 42});
        fakes.windows.Add({kViewer, "Viewer", true, "View", kNoWindow, 43});
        hider.HideWindows(screen, false);
        watch.Start(screen.windows);
    }

    // The hider's restacking made the first ticker, the watch the second.
    fake::FakeTicker& WatchTicker() { return fakes.tickers.Made(1); }
    void ShowByItself(WindowHandle window) { fakes.windows.Find(window)->visible = true; }
    // The next tick, once its time has come; false when the watch no longer ticks.
    bool Tick() {
        // The clock moves before the ticker fires, so the watch finds the new time. The step stays
        // 200 ms even after the watch asks for 1000 ms ticks.
        fakes.clock.now += kTick;
        return WatchTicker().Tick();
    }
    // Counts whole log entries, with the handle in decimal: kEditor, 0x10, is looked up as "hide
    // 16". The press's own hide counts too, so a test expects 1 plus the watch's hides.
    long HidesAsked(WindowHandle window) const {
        return std::count(fakes.log.calls.begin(), fakes.log.calls.end(),
                          "hide " + std::to_string(window));
    }
};

class ClearedScreenWatchTest : public ::testing::Test, public Desk {};

TEST_F(ClearedScreenWatchTest, HidesAgainAWindowThatShowsItselfWithinATick) {
    EXPECT_TRUE(WatchTicker().running);
    EXPECT_LE(WatchTicker().intervalMs, 250u);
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
        {"a key or a button pressed since the press", [](Desk& desk) { desk.watch.UserInput(); }},
        {"auto-open ran just now", [](Desk& desk) { desk.watch.NoteAutoOpen(); }},
        {"its handle now names another window",
         [](Desk& desk) {
             // The new window has the same handle and the same 42 but other texts: a matching
             // handle is not enough for the watch to hide it.
             desk.fakes.windows.Destroy(kEditor);
             desk.fakes.windows.Add({kEditor, "New", false, "Other", kNoWindow, 42});
         }},
        {"it went to another virtual desktop",
         [](Desk& desk) { desk.fakes.windows.Find(kEditor)->cloaked = 2; }},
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

TEST_F(ClearedScreenWatchTest, LooksOftenInTheFirstSecondsThenSeldom) {
    EXPECT_EQ(WatchTicker().intervalMs, 200u);
    while (fakes.clock.now - 100000 < 3000) ASSERT_TRUE(Tick());
    // Fifteen steps of 200 ms reach 3000 and end the loop; by this tick, at 3200, the interval
    // must have grown.
    ASSERT_TRUE(Tick());
    EXPECT_EQ(WatchTicker().intervalMs, 1000u);
    ShowByItself(kEditor);
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(fakes.windows.Visible(kEditor)) << "still watched, only less often";
}

TEST_F(ClearedScreenWatchTest, LooksAtOnceWhereTheSystemSaysAWindowShowed) {
    ASSERT_TRUE(fakes.showEvents.running);
    ASSERT_TRUE(Tick());
    ShowByItself(kEditor);
    ASSERT_TRUE(fakes.showEvents.Shown(kEditor));
    EXPECT_FALSE(fakes.windows.Visible(kEditor)) << "gone again before any tick";
    // Stop has to end the show events as well as the ticker, which the last test checks.
    watch.Stop();
    EXPECT_FALSE(fakes.showEvents.running);
}

TEST_F(ClearedScreenWatchTest, GivesUpOnAWindowWhoseHideTheSystemDroppedOnceItsProgramAnswers) {
    fake::FakeWindow& refusing = *fakes.windows.Find(kViewer);
    refusing.refusesRequests = true;
    refusing.visible = true;
    // Busy at first: not yet known to have had our requests.
    refusing.hung = true;
    for (int i = 0; i < 40; ++i) ASSERT_TRUE(Tick());
    EXPECT_TRUE(neverWent.empty()) << "a program that does not answer may still hide it";
    refusing.hung = false;
    // Ends at the first report, or after forty ticks without one, so a watch that never gives up
    // fails the test instead of hanging it.
    for (int i = 0; i < 40 && neverWent.empty(); ++i) Tick();
    EXPECT_EQ(neverWent, std::vector<WindowHandle>{kViewer});
    EXPECT_EQ(HidesAsked(kViewer), 1 + 3);
}

TEST_F(ClearedScreenWatchTest, AutoOpenSparesOnlyWhatShowsInItsFirstSeconds) {
    watch.NoteAutoOpen();
    ShowByItself(kEditor);
    ASSERT_TRUE(Tick());
    EXPECT_TRUE(fakes.windows.Visible(kEditor));
    // The editor was spared 200 ms after the auto-open. These ticks bring the time to 6200 ms, so
    // the viewer's tick at 6400 must fall outside the spared seconds.
    for (int i = 0; i < 30; ++i) ASSERT_TRUE(Tick());
    ShowByItself(kViewer);
    ASSERT_TRUE(Tick());
    EXPECT_FALSE(fakes.windows.Visible(kViewer));
}

TEST_F(ClearedScreenWatchTest, NeverLooksAtAWindowOpenedAfterTheHideAndEndsWithTheShow) {
    // Added after Start, so it is not among the windows handed to the watch, though it shares
    // "Edit" and 42 with the editor.
    fakes.windows.Add({0x30, "Opened later", true, "Edit", kNoWindow, 42});
    ASSERT_TRUE(Tick());
    EXPECT_TRUE(fakes.windows.Visible(0x30));
    watch.Stop();
    EXPECT_FALSE(WatchTicker().running);
}

}  // namespace
}  // namespace hushpane
