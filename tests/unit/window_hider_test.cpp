/*
 * Checks which windows a hide takes, how a show brings them back, and how the stacking order and
 * the front window are restored. HideWindows filters the fake stack, fills a ClearedScreen front
 * to back, has it recorded and then asks the windows to hide from the bottom up. ShowWindows
 * empties that list, asks in the same bottom-up order, and leaves restacking and activation to a
 * ticker that the tests drive by hand. Many checks read the fake's call log, where handles appear
 * in decimal, so 0x20 is 32.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hiding/WindowHider.h"
#include "tests/fakes/FakePlatform.h"

namespace hushpane {
namespace {

constexpr WindowHandle kTaskbar = 0x10010;
constexpr std::uint32_t kShellProcess = 7;

class WindowHiderTest : public ::testing::Test {
  protected:
    fake::FakePlatform fakes;
    ClearedScreen screen;
    // The first callback writes into the same log as the hide calls, so that its place before them
    // can be checked; the second counts settled activations.
    WindowHider hider{fakes.windows,
                      fakes.kernel,
                      fakes.clock,
                      fakes.tickers,
                      [this] { fakes.log.Add("record"); },
                      [this] { ++frontDecisions; }};
    int frontDecisions = 0;

    // The recorded handles as decimal text, front window first, for example 0x300 as 768.
    std::vector<std::string> Hidden() const {
        std::vector<std::string> handles;
        for (const RecordedWindow& window : screen.windows) {
            handles.push_back(std::to_string(HandleBits(window.handle)));
        }
        return handles;
    }
};

struct FilterCase {
    const char* name;
    // Rows that go by position give handle, title and visibility; a window is visible unless its
    // row says otherwise.
    fake::FakeWindow window;
    bool hiddenWhenTitledOnly;
    bool hiddenWhenFloating;
};

TEST_F(WindowHiderTest, FiltersEachWindowByVisibilityTitleAndTheShell) {
    // A shell window is spared by class only when its process is the shell's too, so a WorkerW or
    // Shell_TrayWnd of another program counts as an ordinary untitled window. Program Manager has
    // to match as a whole title, letter case included. Cloaked values 1 and 2 spare a window; 0
    // and unknown do not.
    const FilterCase cases[] = {
        {"visible titled", {0x20, "Notepad"}, true, true},
        {"invisible titled", {0x21, "Notepad", false}, false, false},
        {"visible untitled", {0x22, ""}, false, true},
        {"invisible untitled", {0x23, "", false}, false, false},
        {"desktop window", {0x24, "Program Manager"}, false, false},
        {"other letter case", {0x25, "program manager"}, true, true},
        {"Program Manager with more", {0x26, "Program Manager 2"}, true, true},
        {"300-byte title", {0x27, std::string(300, 'x')}, true, true},
        {"Program Manager cut at 254 bytes is not it",
         {0x28, std::string(254, ' ') + "Program Manager"},
         true,
         true},
        {"secondary taskbar",
         {.handle = 0x2D, .className = "Shell_SecondaryTrayWnd", .processId = kShellProcess},
         false,
         false},
        {"the desktop's wallpaper window",
         {.handle = 0x2E, .className = "WorkerW", .processId = kShellProcess},
         false,
         false},
        {"another program's WorkerW", {.handle = 0x2F, .className = "WorkerW"}, false, true},
        {"another program's taskbar", {.handle = 0x31, .className = "Shell_TrayWnd"}, false, true},
        {"a folder window of the shell",
         {.handle = 0x32,
          .title = "Documents",
          .className = "CabinetWClass",
          .processId = kShellProcess},
         true,
         true},
        {"on another virtual desktop",
         {.handle = 0x29, .title = "Elsewhere", .cloaked = 2u},
         false,
         false},
        {"cloaked by its app", {.handle = 0x2A, .title = "Suspended", .cloaked = 1u}, false, false},
        {"not cloaked", {.handle = 0x2B, .title = "Here", .cloaked = 0u}, true, true},
        {"cloaking unknown (before Windows 8)",
         {.handle = 0x2C, .title = "Here", .cloaked = std::nullopt},
         true,
         true},
    };
    for (const bool floating : {false, true}) {
        for (const FilterCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (floating ? " (floating on)" : " (titled only)"));
            // A new platform for each round, so no window, ticker or pending show carries over
            // from the one before.
            fake::FakePlatform local;
            ClearedScreen localScreen;
            WindowHider localHider(
                local.windows, local.kernel, local.clock, local.tickers, [] {}, [] {});
            // Untitled as on Windows: where untitled windows go, it must be spared.
            local.windows.Add(
                {.handle = kTaskbar, .className = "Shell_TrayWnd", .processId = kShellProcess});
            local.windows.Add(c.window);
            localHider.HideWindows(localScreen, floating);
            const bool expectHidden = floating ? c.hiddenWhenFloating : c.hiddenWhenTitledOnly;
            // The taskbar stands in the same stack, so taking it as well would make the count one
            // too high.
            EXPECT_EQ(localScreen.windows.size(), expectHidden ? 1u : 0u);
            EXPECT_EQ(local.windows.Visible(c.window.handle), c.window.visible && !expectHidden);
        }
    }
}

TEST_F(WindowHiderTest, TheShellsWindowsAreToldAsTheyAreAtThePress) {
    // The shell has restarted since start-up, with a taskbar of its own.
    fakes.windows.Add({.handle = 0x40, .className = "Shell_TrayWnd", .processId = 9});
    fakes.windows.Add({.handle = 0x41, .className = "WorkerW", .processId = 9});
    // Same class as 0x41, but its process is not the taskbar's 9, so it is hidden like any
    // floating window.
    fakes.windows.Add({.handle = 0x42, .className = "WorkerW", .processId = 10});
    // With no taskbar, the shell is the process of the desktop window.
    fakes.windows.Add({.handle = 0x43, .className = "Shell_SecondaryTrayWnd", .processId = 11});
    hider.HideWindows(screen, true);
    // 66 and 67 are 0x42 and 0x43; 0x40 and 0x41 belong to process 9 and are spared.
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"66", "67"}));

    fakes.windows.Destroy(0x40);
    // With the taskbar gone, process 11 becomes the shell: 0x43 is now spared, and 0x41 of process
    // 9 loses its exemption.
    fakes.windows.shellWindow =
        fakes.windows.Add({.handle = 0x44, .className = "Progman", .processId = 11}).handle;
    hider.ShowWindows(screen);
    hider.HideWindows(screen, true);
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"65", "66"}));
}

TEST_F(WindowHiderTest, ShowsExactlyTheHiddenWindowsFromTheBottomOfTheStackUp) {
    // The handles are out of numeric order, so the lists below can come only from the stack, where
    // the first added is on top.
    fakes.windows.Add({0x300, "First"});
    fakes.windows.Add({0x100, "Second"});
    fakes.windows.Add({0x200, "Invisible", false});
    fakes.windows.Add({0x400, "Third"});
    hider.HideWindows(screen, false);
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"768", "256", "1024"}));

    fakes.log.calls.clear();
    hider.ShowWindows(screen);
    // The last one shown ends on top, so 768, the front window, comes last.
    EXPECT_EQ(fakes.log.calls, (std::vector<std::string>{"show 1024", "show 256", "show 768"}));
    EXPECT_FALSE(fakes.windows.Visible(0x200));
    EXPECT_TRUE(Hidden().empty());

    fakes.log.calls.clear();
    hider.ShowWindows(screen);  // an empty list changes nothing
    EXPECT_TRUE(fakes.log.calls.empty());
}

TEST_F(WindowHiderTest, PassesOverWindowsDestroyedWhileHidden) {
    fakes.windows.Add({0x11, "Stays"});
    fakes.windows.Add({0x12, "Goes away"});
    hider.HideWindows(screen, false);
    // Its entry stays in the list, so the show has to notice that the handle is dead.
    fakes.windows.Destroy(0x12);
    fakes.log.calls.clear();
    hider.ShowWindows(screen);
    EXPECT_EQ(fakes.log.calls, (std::vector<std::string>{"show 17"}));
    EXPECT_TRUE(Hidden().empty());
}

TEST_F(WindowHiderTest, ListsEveryWindowBeforeTheFirstGoesAndWaitsForNone) {
    fakes.windows.Add({0x11, "First"});
    fake::FakeWindow& hung = fakes.windows.Add({0x12, "Not answering"});
    hung.hung = true;
    fakes.windows.Add({0x13, "Third"});
    // Must return although 0x12 does not answer; the log below shows that 17 was still asked after
    // 18.
    hider.HideWindows(screen, false);
    // From the bottom of the stack up, so the activation moves once, not through every window.
    EXPECT_EQ(fakes.log.calls,
              (std::vector<std::string>{"record", "hide 19", "hide 18", "hide 17"}));
    // The hung window goes when its program runs again; it is listed now, so the show press
    // asks for it back like the others.
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"17", "18", "19"}));
    EXPECT_FALSE(fakes.windows.Visible(0x13));
}

TEST_F(WindowHiderTest, AHideTakesAWindowWhoseShowStillWaitsInItsBusyProgramsQueue) {
    fakes.windows.Add({0x11, "Quick"});
    fake::FakeWindow& busy = fakes.windows.Add({0x12, ""});  // went with the floating ones
    hider.HideWindows(screen, /*hideFloating=*/true);
    // Hung from here on, so the show is asked for but takes no effect yet.
    busy.hung = true;
    hider.ShowWindows(screen);
    ASSERT_FALSE(fakes.windows.Visible(0x12));  // its show waits until its program runs again

    ClearedScreen next;
    fakes.log.calls.clear();
    // The filter alone would pass over 0x12 for two reasons: it is invisible now, and it has no
    // title while floating windows are off.
    hider.HideWindows(next, /*hideFloating=*/false);
    // Taken again, whatever the filter says now: otherwise its program shows it on the cleared
    // screen once it catches up, and no show would ever ask for it.
    ASSERT_EQ(next.windows.size(), 2U);
    EXPECT_EQ(next.windows[1].handle, WindowHandle{0x12});
    EXPECT_EQ(fakes.log.calls, (std::vector<std::string>{"record", "hide 18", "hide 17"}));

    // Once shown, it is a window like any other again: the hide after finds it by the filter.
    busy.hung = false;
    hider.ShowWindows(next);
    ClearedScreen third;
    hider.HideWindows(third, /*hideFloating=*/false);
    ASSERT_EQ(third.windows.size(), 1U);
    EXPECT_EQ(third.windows[0].handle, WindowHandle{0x11});
}

// Three windows of two programs, the middle one in front, and a window that is not ours.
class ShowOrderTest : public WindowHiderTest {
  protected:
    // In the log these four are 16, 32, 48 and 64.
    static constexpr WindowHandle kA = 0x10;
    static constexpr WindowHandle kB = 0x20;
    static constexpr WindowHandle kC = 0x30;
    static constexpr WindowHandle kUntitled = 0x40;

    // The first added is on top, so the stack is B, A, the untitled window, C. A and C share
    // process 42.
    void SetUp() override {
        fakes.windows.Add({kB, "B", true, "Editor", kNoWindow, 43});
        fakes.windows.Add({kA, "A", true, "Editor", kNoWindow, 42});
        fakes.windows.Add({kUntitled, "", true, "Bar", kNoWindow, 44});
        fakes.windows.Add({kC, "C", true, "Viewer", kNoWindow, 42});
    }

    // Our windows as the stack holds them now, front to back.
    std::vector<WindowHandle> OursInStack() {
        std::vector<WindowHandle> ours;
        for (const WindowHandle window : fakes.windows.Stack()) {
            if (window != kUntitled) ours.push_back(window);
        }
        return ours;
    }

    // Moves a window the way an activation the hide set off would: to the top.
    void Raise(WindowHandle window) { fakes.windows.PlaceBelow(window, kNoWindow); }
};

// The restacking rounds a show press leaves to the quick tick.
void Settle(fake::FakePlatform& desk) {
    // Each round ticks once and then moves the clock by 15; a tick that returns false means the
    // ticker has stopped. The limit of 1000 rounds ends the loop even for a hider that never
    // settles, so a test can still report it.
    for (int round = 0; round < 1000 && desk.tickers.Made(0).Tick(); ++round) desk.clock.now += 15;
}

TEST_F(ShowOrderTest, PutsTheWindowsBackInTheirOrderWithTheFrontOneActiveAgain) {
    fakes.windows.foreground = kB;
    hider.HideWindows(screen, false);
    EXPECT_EQ(screen.frontWindow, kB);
    fakes.windows.foreground = kNoWindow;
    // After both raises the stack is A, C, B, and the show has to turn that into B, A, C.
    Raise(kC);
    Raise(kA);

    fakes.log.calls.clear();
    hider.ShowWindows(screen);
    // The press itself takes the front window out of the record, before the first tick, so a later
    // show does not activate it again.
    EXPECT_EQ(screen.frontWindow, kNoWindow);
    Settle(fakes);
    EXPECT_EQ(OursInStack(), (std::vector<WindowHandle>{kB, kA, kC}));
    EXPECT_EQ(fakes.windows.foreground, kB);
    EXPECT_EQ(std::count(fakes.log.calls.begin(), fakes.log.calls.end(), "foreground 32"), 1);
    EXPECT_FALSE(fakes.tickers.Made(0).running);
}

struct ForegroundCase {
    const char* name;
    WindowHandle inFrontAtHide;
    // Who holds the foreground when the show comes: its process and class.
    WindowHandle inFrontAtShow;
    // Process and class are given to kOther alone; the other windows that can be in front get
    // theirs in the loop.
    std::uint32_t processInFront;
    const char* classInFront;
    // The show press gave the right to set the foreground (the hotkey), or not (the mouse).
    bool right;
    bool activated;
};

TEST_F(ShowOrderTest, ActivatesTheFrontWindowOnlyWhereTheForegroundRulesAllow) {
    constexpr std::uint32_t kOurs = 700;  // the fake kernel's own process
    constexpr WindowHandle kOther = 0x99;
    constexpr WindowHandle kShellDesktop = 0x98;
    // Nothing in front, a window of our own process or one the hide took does not bar the
    // activation, even without the right. The shell's taskbars and desktop windows give way when
    // the press brought the right, and the taskbar row by the mouse shows the refusal without it.
    // A window of another program bars it even with the right. In the last two rows kB was not in
    // front at the hide, so it is not activated.
    const ForegroundCase cases[] = {
        {"nothing in front", kB, kNoWindow, 0, "", false, true},
        {"one of our own windows in front", kB, kOther, kOurs, "Ours", false, true},
        {"a window the hide took", kB, kUntitled, 44, "Bar", false, true},
        {"the taskbar, with the right", kB, kOther, 45, "Shell_TrayWnd", true, true},
        {"the taskbar, by the mouse", kB, kOther, 45, "Shell_TrayWnd", false, false},
        {"another monitor's taskbar", kB, kOther, 45, "Shell_SecondaryTrayWnd", true, true},
        {"the desktop", kB, kOther, 45, "Progman", true, true},
        {"the desktop behind its icons", kB, kOther, 45, "WorkerW", true, true},
        {"the shell's own desktop window", kB, kShellDesktop, 45, "Desktop", true, true},
        {"a window the user opened since", kB, kOther, 45, "Notepad", true, false},
        {"the untitled window was in front", kUntitled, kNoWindow, 0, "", true, false},
        {"nothing was in front", kNoWindow, kNoWindow, 0, "", true, false},
    };
    for (const ForegroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake::FakePlatform local;
        ClearedScreen localScreen;
        int decided = 0;
        WindowHider localHider(
            local.windows, local.kernel, local.clock, local.tickers, [] {},
            [&decided] { ++decided; });
        local.windows.Add({kB, "B", true, "Editor", kNoWindow, 43});
        local.windows.Add({kUntitled, "", true, "Bar", kNoWindow, 44});
        // Added invisible, like the desktop window below, so that the hide with floating on leaves
        // both alone.
        local.windows.Add({kOther, "Front", false, c.classInFront, kNoWindow, c.processInFront});
        local.windows.Add({kShellDesktop, "", false, "Desktop", kNoWindow, 45});
        local.windows.shellWindow = kShellDesktop;
        local.windows.foreground = c.inFrontAtHide;
        localHider.HideWindows(localScreen, true);
        local.windows.foreground = c.inFrontAtShow;
        local.log.calls.clear();
        localHider.ShowWindows(localScreen, c.right);
        Settle(local);
        const bool activated = std::find(local.log.calls.begin(), local.log.calls.end(),
                                         "foreground 32") != local.log.calls.end();
        EXPECT_EQ(activated, c.activated);
        // Holds for the rows without an activation too: the callback reports that the question is
        // closed, not that a window came forward.
        EXPECT_EQ(decided, 1) << "the show settles the activation once";
        EXPECT_TRUE(local.windows.Visible(kB));
    }
}

TEST_F(ShowOrderTest, ActivatesAsSoonAsTheFrontWindowShowsAndMovesNothingOnceTheUserActs) {
    fakes.windows.foreground = kB;
    hider.HideWindows(screen, false);
    fakes.windows.foreground = kNoWindow;
    Raise(kC);
    Raise(kA);
    // A stays invisible with its show pending, while the raises have left the stack as A, C, B.
    fakes.windows.Find(kA)->hung = true;  // its show is on its way
    fakes.log.calls.clear();
    hider.ShowWindows(screen, true);
    ASSERT_TRUE(fakes.tickers.Made(0).Tick());
    EXPECT_EQ(fakes.windows.foreground, kB) << "not held up by the others";
    EXPECT_EQ(frontDecisions, 1);

    fakes.windows.Find(kA)->hung = false;
    // Does by hand what A's program would do on catching up.
    fakes.windows.Find(kA)->visible = true;
    hider.UserInput();
    Settle(fakes);
    // The windows are still out of order here, so rounds left running would have placed some. The
    // log goes back to the press and covers the first tick as well.
    for (const std::string& call : fakes.log.calls) {
        EXPECT_FALSE(call.starts_with("place")) << call;
    }
}

TEST_F(ShowOrderTest, AWindowStillOnTheScreenAtTheShowIsLeftWhereItIs) {
    fakes.windows.foreground = kB;
    fakes.windows.Find(kB)->refusesRequests = true;  // its program has more rights than ours
    hider.HideWindows(screen, false);
    ASSERT_TRUE(fakes.windows.Visible(kB));
    fakes.windows.foreground = kNoWindow;
    Raise(kC);
    fakes.log.calls.clear();
    hider.ShowWindows(screen, true);
    Settle(fakes);
    for (const std::string& call : fakes.log.calls) {
        if (call.starts_with("place") || call.starts_with("foreground")) {
            // The search finds 32 both as the window moved and as the one another is placed below,
            // so B may not serve as an anchor either.
            EXPECT_EQ(call.find(std::to_string(kB)), std::string::npos) << call;
        }
    }
    EXPECT_TRUE(fakes.windows.Visible(kA));
    EXPECT_TRUE(fakes.windows.Visible(kC));
}

TEST_F(ShowOrderTest, KeepsAlwaysOnTopWindowsAndTheOthersInTheirOwnGroups) {
    fakes.windows.Find(kC)->topmost = true;
    Raise(kC);
    Raise(kA);  // the stack: C (on top of everything), A, B
    fakes.windows.foreground = kA;
    hider.HideWindows(screen, false);
    fakes.windows.foreground = kNoWindow;
    // Leaves C, B, A, since a topmost window stays above the ordinary ones.
    Raise(kB);
    fakes.log.calls.clear();
    hider.ShowWindows(screen);
    Settle(fakes);
    // A goes to the top of the ordinary windows, never above or among the topmost.
    EXPECT_EQ(OursInStack(), (std::vector<WindowHandle>{kC, kA, kB}));
    EXPECT_EQ(std::count(fakes.log.calls.begin(), fakes.log.calls.end(), "place 16 below top"), 1);
    for (const std::string& call : fakes.log.calls) {
        if (call.starts_with("place")) {
            // C is 48: it is neither moved nor used as the window to go below, which is why A is
            // placed below top and not below C.
            EXPECT_EQ(call.find("48"), std::string::npos) << call;
        }
    }
}

TEST_F(ShowOrderTest, KeepsTheOrderAWhileAfterItHeldAgainstAProgramThatRaisesItsWindowLate) {
    hider.HideWindows(screen, false);
    hider.ShowWindows(screen);
    // 40 rounds of 15 move the clock by 600; the ticker must still run then, although the order is
    // already right.
    for (int i = 0; i < 40; ++i) {
        fakes.clock.now += 15;
        ASSERT_TRUE(fakes.tickers.Made(0).Tick());
    }
    ASSERT_EQ(OursInStack(), (std::vector<WindowHandle>{kB, kA, kC}));
    Raise(kC);  // its thread got round to the show only now
    // Another 500 on the clock, within which C has to go back below A.
    for (int i = 0; i < 10; ++i) {
        fakes.clock.now += 50;
        fakes.tickers.Made(0).Tick();
    }
    EXPECT_EQ(OursInStack(), (std::vector<WindowHandle>{kB, kA, kC}));
    Settle(fakes);
    EXPECT_FALSE(fakes.tickers.Made(0).running) << "kept for a while, not for ever";

    hider.HideWindows(screen, false);
    hider.ShowWindows(screen);
    for (int i = 0; i < 40; ++i) {
        fakes.clock.now += 15;
        fakes.tickers.Made(0).Tick();
    }
    // Not one of the windows the hide took, so the next tick has to stop the ticker and leave C on
    // top.
    fakes.windows.foreground = 0x99;  // a window the user brought up
    Raise(kC);
    fakes.clock.now += 50;
    fakes.tickers.Made(0).Tick();
    EXPECT_FALSE(fakes.tickers.Made(0).running);
    EXPECT_EQ(OursInStack().front(), kC) << "left where the user's doing put it";
}

TEST_F(ShowOrderTest, ABoxThatStoodAboveTheWindowInFrontStaysAboveIt) {
    constexpr WindowHandle kBox = 0x50;
    fakes.windows.Add({kBox, "Find", true, "#32770", kNoWindow, 43});
    Raise(kB);
    Raise(kBox);  // the stack: the box, B that owns it and was in front, A, C
    fakes.windows.foreground = kB;
    hider.HideWindows(screen, false);
    fakes.windows.foreground = kNoWindow;
    Raise(kA);
    hider.ShowWindows(screen, true);
    Settle(fakes);
    // On Windows, bringing a window to the foreground also raises it, so B has to become active
    // and still end below the box.
    EXPECT_EQ(OursInStack(), (std::vector<WindowHandle>{kBox, kB, kA, kC}));
    EXPECT_EQ(fakes.windows.foreground, kB);
}

TEST_F(ShowOrderTest, AWindowWhoseHandleNowNamesAnotherIsLeftAsItIs) {
    hider.HideWindows(screen, false);
    fakes.windows.Destroy(kA);
    // Same handle and same process 42; the class is what tells this window from the one that was
    // hidden.
    fakes.windows.Add({kA, "A", false, "Reused", kNoWindow, 42});
    hider.ShowWindows(screen);
    EXPECT_FALSE(fakes.windows.Visible(kA));
    EXPECT_TRUE(fakes.windows.Visible(kB));
}

struct LeftoverCase {
    const char* name;
    // Handle, process id and class, the three things that have to match before the window is
    // shown.
    RecordedWindow recorded;
    // Whether 0x21 is visible afterwards, also in the row that names 0x29.
    bool shown;
};

TEST_F(WindowHiderTest, ShowsALeftoverWindowOnlyIfItIsStillTheSameWindowAndHidden) {
    fakes.windows.Add({0x21, "Hidden", false, "Notepad", kNoWindow, 40});
    fakes.windows.Add({0x22, "Shown", true, "Notepad", kNoWindow, 40});
    const LeftoverCase cases[] = {
        {"same window, still hidden", {0x21, 40, "Notepad"}, true},
        {"handle now of another program", {0x21, 41, "Notepad"}, false},
        {"handle now of another class", {0x21, 40, "Edit"}, false},
        {"closed since", {0x29, 40, "Notepad"}, false},
    };
    for (const LeftoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case shows 0x21, so it is hidden again before each case.
        fakes.windows.Find(0x21)->visible = false;
        fakes.log.calls.clear();
        hider.ShowLeftoverWindows({c.recorded});
        EXPECT_EQ(fakes.windows.Visible(0x21), c.shown);
    }
    fakes.log.calls.clear();
    // Matches in handle, process and class, so being visible is what keeps it from being asked.
    hider.ShowLeftoverWindows({{0x22, 40, "Notepad"}});
    EXPECT_TRUE(fakes.log.calls.empty()) << "a window shown by now is left as it is";
}

TEST_F(WindowHiderTest, HidesAndShowsAHandleAbove2To31) {
    // A window handle has 32 significant bits and is sign-extended to 64, so this one is negative
    // as a signed number: INT32_MIN + 64 = -2147483584.
    const auto high = static_cast<WindowHandle>(static_cast<std::intptr_t>(INT32_MIN + 0x40));
    fakes.windows.Add({high, "High handle"});
    hider.HideWindows(screen, false);
    // The same bits read as an unsigned 32-bit value: 2147483648 + 64 = 2147483712.
    EXPECT_EQ(Hidden(), (std::vector<std::string>{"2147483712"}));
    hider.ShowWindows(screen);
    EXPECT_TRUE(fakes.windows.Visible(high));
}

}  // namespace
}  // namespace hushpane
