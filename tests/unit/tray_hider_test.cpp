/*
 * Checks that a tray hider clears the notification area and later puts back just what it took.
 * Desk joins fake windows, a fake notification area and a fake worker, which write into one shared
 * log, so tests can check the order of requests as well as the result. A hide lists the buttons,
 * writes the record and then hides them in a second pass; a show works from what the cleared
 * screen holds. With holdWork set, the queued steps run one at a time, so a test can put a show or
 * another hide between them. The tests cover classic toolbars, taskbars that draw their own icons,
 * shell restarts and leftover records.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hiding/TrayHider.h"
#include "tests/fakes/FakeBackgroundWorker.h"
#include "tests/fakes/FakeMessageBoxes.h"
#include "tests/fakes/FakeNotificationArea.h"
#include "tests/fakes/FakeTime.h"
#include "tests/fakes/FakeWindowManager.h"

namespace hushpane {
namespace {

using Commands = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

constexpr const char* kCaption = "Hushpane";
// The whole log entry and not just the text of the box: the log puts "box " before it.
constexpr const char* kNoProcessBox = "box 不能得到系统托盘的进程ID";
// The two shells differ in their process, by which a button identifier from the old one is kept
// from the new one.
constexpr std::uint32_t kShellProcess = 700;
constexpr std::uint32_t kRestartedShellProcess = 800;

// Tooltips as the Chinese ANSI code page (GBK) gives them.
const std::string kVolume = "\xD2\xF4\xC1\xBF";                           // 音量
// GBK uses two bytes for each of these characters. The cuts in the tooltip test therefore fall
// between characters: substr(0, 4) is two of the four, and substr(0, 6) is three.
const std::string kLocalConnection = "\xB1\xBE\xB5\xD8\xC1\xAC\xBD\xD3";  // 本地连接
const std::string kNetwork = "\xCD\xF8\xC2\xE7";                          // 网络

// The windows of one classic shell the logic deals with itself.
struct TrayWindows {
    WindowHandle taskbar;
    WindowHandle toolbar;
    WindowHandle chevron;
};
// The log prints handles in decimal, so the chevron 0x104 appears there as "hide 260" and "show
// 260".
constexpr TrayWindows kTray{0x100, 0x103, 0x104};
constexpr TrayWindows kRestartedTray{0x200, 0x203, 0x204};

struct ShellOptions {
    TrayWindows windows = kTray;
    std::uint32_t processId = kShellProcess;
};

// A desktop of fakes with the hider working on it. A shell is added to it, and each test runs
// FindTrayWindows as start-up would.
class Desk {
  public:
    // Declared first because the fakes below write into it, and the hider comes last because it
    // holds references to the members above. Members are initialized in this order.
    fake::CallLog log;
    fake::FakeWindowManager windows{log};
    fake::FakeNotificationArea area{log};
    fake::FakeMessageBoxes boxes{log};
    // Work runs at once unless a test sets holdWork, which is why most tests can look at the
    // outcome right after Hide or Show.
    fake::FakeBackgroundWorker worker;
    fake::FakeTickers tickers;
    ClearedScreens screens;
    // The hider calls this when the record has to be written. Screens that are fully back are
    // ended first, so what would be recorded is what is still hidden, and the "record" entry marks
    // the moment in the log.
    TrayHider hider{windows, area, boxes, worker, tickers, screens, kCaption, [this] {
                        screens.EndThoseBack();
                        log.Add("record");
                    }};

    // A hide press's step, on a screen of its own, and the next show press's.
    void Hide() { hider.HideTrayButtons(screens.Clear()); }
    // Needs a screen cleared earlier, since the result of StartShow is dereferenced unchecked.
    void Show() { hider.ShowTrayButtons(*screens.StartShow()); }

    // What the screens still hold, oldest first.
    Commands HiddenButtons() const {
        // Joins the buttons of all screens, because a second hide can clear a new screen while the
        // show of the first is still waiting.
        Commands commands;
        for (const ClearedScreen& screen : screens.All()) {
            commands.insert(commands.end(), screen.trayButtons.begin(), screen.trayButtons.end());
        }
        return commands;
    }
    bool ChevronHidden() const {
        return std::any_of(
            screens.All().begin(), screens.All().end(),
            [](const ClearedScreen& screen) { return screen.trayChevron.has_value(); });
    }
    WindowHandle ChevronHandle() const {
        // Looks at the newest screen alone and gives kNoWindow when there is none or when it hid
        // no chevron.
        if (screens.All().empty() || !screens.All().back().trayChevron) return kNoWindow;
        return screens.All().back().trayChevron->handle;
    }

    // The shell's windows, and the notification area finding them with these buttons.
    void AddShell(std::vector<TrayButton> buttons, const ShellOptions& options = {}) {
        // The three windows share one process, the way the hider learns which shell owns the
        // toolbar. A processId of 0 makes that shell unknown.
        const TrayWindows& tray = options.windows;
        for (const WindowHandle window : {tray.taskbar, tray.toolbar, tray.chevron}) {
            windows.Add({window, "", true, "", kNoWindow, options.processId});
        }
        // What the next search of the notification area finds. A hider that already knows a
        // toolbar that still exists does not take this up.
        area.windows = {tray.taskbar, tray.toolbar};
        area.chevron = tray.chevron;
        area.buttons = std::move(buttons);
    }

    void RemoveShell(const TrayWindows& tray) {
        for (const WindowHandle window : {tray.chevron, tray.toolbar, tray.taskbar}) {
            windows.Destroy(window);
        }
        // The buttons stay in the fake until the next AddShell replaces them. Here just the
        // windows go, as they do when a shell ends.
        area.windows = {};
        area.chevron = kNoWindow;
    }

    // The commands of the log entries that begin with prefix ("hide button "), in order.
    Commands CommandsLogged(const std::string& prefix) const {
        Commands commands;
        for (const std::string& call : log.calls) {
            // The prefix has to end right before the number: "hide button 12" with the prefix
            // "hide button " gives 12. Icon entries are read the same way, where the number is the
            // icon's uid.
            if (call.starts_with(prefix)) commands.push_back(std::stoi(call.substr(prefix.size())));
        }
        return commands;
    }

    // The last pass had the taskbar lay the notification area out, as its last request.
    bool EndsWithTaskbarLayout(WindowHandle taskbar) const {
        if (area.passes.empty() || area.passes.back().taskbar != taskbar) return false;
        // Searched from the back, so entries after the last pass, such as "record", do not matter.
        // On a reverse iterator end + 1 is the entry logged just before "end of pass", and that
        // has to be the layout request.
        const auto end = std::find(log.calls.rbegin(), log.calls.rend(), "end of pass");
        return end != log.calls.rend() && end + 1 != log.calls.rend() && *(end + 1) == "relayout";
    }
};

TrayButton Button(std::int32_t command, std::string text, bool hidden = false) {
    // A classic button is known by its command alone. The empty last field is what tells it from
    // an icon the taskbar draws itself.
    return {command, std::move(text), hidden, std::nullopt};
}

struct TextCase {
    const char* name;
    std::string text;
    bool spared;
};

TEST(TrayHiderTest, SparesOnlyTooltipsBeginningWithVolumeOrLocalConnection) {
    const std::string longTail(200, 'x');
    // The rule looks at the beginning of the text and needs the whole word there. Volume followed
    // by 200 characters is spared, while the local connection after another word, or cut by one
    // character, is not.
    const TextCase cases[] = {
        {"volume", kVolume, true},
        {"volume with level", kVolume + " 50%", true},
        {"local connection", kLocalConnection, true},
        {"second local connection", kLocalConnection + " 2", true},
        {"volume then 200 characters", kVolume + longTail, true},
        {"local connection further on", kNetwork + " " + kLocalConnection, false},
        {"first two characters of local connection", kLocalConnection.substr(0, 4), false},
        {"three of its four characters", kLocalConnection.substr(0, 6), false},
        {"first character of volume", kVolume.substr(0, 2), false},
        {"other Chinese", kNetwork, false},
        {"ASCII", "QQ", false},
        {"empty, as an unreadable text is", "", false},
        {"200 characters", longTail, false},
        {"no ANSI form, as the code page gives it", "?", false},
    };
    std::vector<TrayButton> buttons;
    Commands expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Commands count from 1 in the order of the cases, so a command found hidden leads
        // straight back to its case.
        const auto command = static_cast<std::int32_t>(i + 1);
        buttons.push_back(Button(command, cases[i].text));
        if (!cases[i].spared) expected.push_back(command);
    }
    Desk desk;
    desk.AddShell(buttons);
    desk.hider.FindTrayWindows();

    desk.Hide();
    const Commands hidden = desk.area.HiddenCommands();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const auto command = static_cast<std::int32_t>(i + 1);
        EXPECT_EQ(std::count(hidden.begin(), hidden.end(), command), cases[i].spared ? 0 : 1);
    }
    // The list also has to keep the toolbar's order, which the counts above do not check.
    EXPECT_EQ(desk.HiddenButtons(), expected);
}

TEST(TrayHiderTest, ShowsExactlyTheButtonsItHidInTheOrderItHidThem) {
    Desk desk;
    // Negative and extreme commands show that the value is treated as a mere identifier. Command
    // 12 is already hidden by its own program, so it is neither recorded nor shown later.
    desk.AddShell({
        Button(30, "QQ"),
        Button(-5, kNetwork),
        Button(7, kVolume),
        Button(INT32_MIN, "Min"),
        Button(12, "Hidden by its own program", /*hidden=*/true),
        Button(INT32_MAX, "Max"),
    });
    desk.hider.FindTrayWindows();

    desk.Hide();
    EXPECT_EQ(desk.HiddenButtons(), (Commands{30, -5, INT32_MIN, INT32_MAX}));
    // 12 is hidden on the toolbar but absent from the screen's list above. That difference is what
    // lets the show leave it alone.
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{30, -5, INT32_MIN, 12, INT32_MAX}));

    // Cleared so that what follows sees the requests of the show alone.
    desk.log.calls.clear();
    desk.Show();
    EXPECT_EQ(desk.CommandsLogged("show button "), (Commands{30, -5, INT32_MIN, INT32_MAX}));
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{12}));
    EXPECT_TRUE(desk.HiddenButtons().empty());
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
}

TEST(TrayHiderTest, HidesTheChevronAndHoldsThePassUntilTheTaskbarIsLaidOut) {
    Desk desk;
    desk.AddShell({Button(1, "QQ")});
    desk.hider.FindTrayWindows();

    desk.Hide();
    EXPECT_EQ(desk.ChevronHandle(), kTray.chevron);
    EXPECT_TRUE(desk.ChevronHidden());
    EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
    EXPECT_EQ(desk.log.calls.front(), "list buttons");
    // The chevron goes before the layout request and still inside the pass, so the taskbar is laid
    // out once with both the buttons and the chevron gone.
    EXPECT_EQ(Texts(desk.log.calls.end() - 3, desk.log.calls.end()),
              (Texts{"hide 260", "relayout", "end of pass"}));
    // One pass lists, the next hides once the record is written.
    ASSERT_EQ(desk.area.passes.size(), 2u);
    EXPECT_EQ(desk.area.passes[0], (NotificationAreaWindows{kTray.taskbar, kTray.toolbar}));
    EXPECT_EQ(desk.area.passes[1], desk.area.passes[0]);

    desk.log.calls.clear();
    desk.Show();
    EXPECT_TRUE(desk.windows.Visible(kTray.chevron));
    EXPECT_FALSE(desk.ChevronHidden());
    // The record is written last, after the pass has ended. Until then it still names what may be
    // hidden.
    EXPECT_EQ(desk.log.calls,
              (Texts{"show button 1", "show 260", "relayout", "end of pass", "record"}));
}

TEST(TrayHiderTest, AnEmptyNotificationAreaStillLosesItsChevron) {
    Desk desk;
    desk.AddShell({});
    desk.hider.FindTrayWindows();
    desk.Hide();
    EXPECT_TRUE(desk.HiddenButtons().empty());
    EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
    // Even with no button to hide, the second pass has to run, as the chevron's space is given
    // back by the layout.
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
}

TEST(TrayHiderTest, AChevronGoneSinceTheLastPassIsForgotten) {
    Desk desk;
    desk.AddShell({Button(1, "QQ")});
    desk.hider.FindTrayWindows();
    desk.Hide();
    desk.Show();
    desk.windows.Destroy(kTray.chevron);
    desk.area.chevron = kNoWindow;

    // The hide looks for the chevron afresh. Had it kept the handle of the first hide, the show
    // below would have asked for a window that no longer exists.
    desk.Hide();
    EXPECT_EQ(desk.ChevronHandle(), kNoWindow);
    EXPECT_FALSE(desk.ChevronHidden());
    desk.log.calls.clear();
    desk.Show();
    EXPECT_EQ(desk.log.calls, (Texts{"show button 1", "relayout", "end of pass", "record"}));
}

struct ChevronCase {
    const char* name;
    // The chevron as the hide finds it, and what becomes of its handle while cleared.
    bool visibleAtHide;
    bool handleTakenByAnotherWindow;
    bool visibleAfterShow;
};

TEST(TrayHiderTest, TheShowBringsBackOnlyAChevronTheHideHidWhileItIsStillThatWindow) {
    const ChevronCase cases[] = {
        {"shown by the shell", true, false, true},
        {"kept hidden by the shell", false, false, false},
        {"its handle since given to a window of another program", true, true, false},
    };
    for (const ChevronCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.AddShell({Button(1, "QQ")});
        // Given a class so that in the last case the new window matches in handle and class and
        // differs just in its process, 900 instead of 700. The process alone has to rule it out.
        desk.windows.Find(kTray.chevron)->className = "Button";
        desk.windows.Find(kTray.chevron)->visible = c.visibleAtHide;
        desk.hider.FindTrayWindows();
        desk.Hide();
        // A chevron the shell itself kept hidden is not recorded, so the show has nothing to bring
        // back.
        EXPECT_EQ(desk.ChevronHidden(), c.visibleAtHide);
        EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
        if (c.handleTakenByAnotherWindow) {
            desk.windows.Destroy(kTray.chevron);
            // The same handle in use again, as the system may do once a window is destroyed.
            desk.windows.Add({kTray.chevron, "Other", false, "Button", kNoWindow, 900});
        }

        desk.Show();
        EXPECT_EQ(desk.windows.Visible(kTray.chevron), c.visibleAfterShow);
        EXPECT_FALSE(desk.ChevronHidden());
        EXPECT_TRUE(desk.screens.All().empty()) << "kept past its screen";
    }
}

TEST(TrayHiderTest, ListsAButtonWhetherOrNotTheToolbarLetsItGo) {
    Desk desk;
    desk.AddShell({
        Button(1, "QQ"),
        Button(5, "QQ"),
        Button(6, kLocalConnection),
        Button(7, "QQ"),
    });
    // The toolbar keeps button 5 on view whatever it is asked.
    desk.area.refusingToHide = {5};
    desk.hider.FindTrayWindows();

    desk.Hide();
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{1, 7}));
    // A refused hide is still listed, so the show pass asks for that button back too.
    EXPECT_EQ(desk.HiddenButtons(), (Commands{1, 5, 7}));
    desk.log.calls.clear();
    desk.Show();
    EXPECT_EQ(desk.CommandsLogged("show button "), (Commands{1, 5, 7}));
}

TEST(TrayHiderTest, AShellWhoseButtonsAreOutOfReachKeepsThemButLosesItsChevron) {
    Desk desk;
    desk.AddShell({Button(1, "QQ")});
    // No button can be read, as with a shell whose toolbar cannot be reached. The process is
    // known, though, so unlike the test with process 0 no box is shown.
    desk.area.reachable = 0;
    desk.hider.FindTrayWindows();

    desk.Hide();
    EXPECT_TRUE(desk.HiddenButtons().empty());
    EXPECT_TRUE(desk.area.HiddenCommands().empty());
    EXPECT_TRUE(desk.boxes.shown.empty());
    EXPECT_TRUE(desk.CommandsLogged("hide button ").empty());
    // The chevron is a window and not a button, so it is hidden and the taskbar laid out without
    // any button having been read.
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
    EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
}

TEST(TrayHiderTest, AToolbarWhoseProcessIsUnknownShowsTheMessageAndTouchesNothing) {
    Desk desk;
    desk.AddShell({Button(1, "QQ")}, {.processId = 0});
    desk.hider.FindTrayWindows();
    // What an earlier pass left behind.
    constexpr WindowHandle kEarlierChevron = 0x999;
    desk.windows.Add({kEarlierChevron, "", false, "Button"});
    // Filled by hand, because a hide with an unknown process would leave the screen empty. The
    // reference is passed on below, since Hide would clear a second screen instead.
    ClearedScreen& screen = desk.screens.Clear();
    screen.trayChevron = RecordedWindow{kEarlierChevron, 1, "Button"};
    screen.trayButtons = {42};

    desk.hider.HideTrayButtons(screen);
    // The box is the only entry: no listing, no hiding and no record were asked for.
    EXPECT_EQ(desk.log.calls, (Texts{kNoProcessBox}));
    EXPECT_TRUE(desk.area.passes.empty());
    ASSERT_EQ(desk.boxes.shown.size(), 1u);
    EXPECT_EQ(desk.boxes.shown[0].caption, kCaption);
    EXPECT_FALSE(desk.boxes.shown[0].error);
    // The failed hide must not wipe what the screen already held, or the show could not bring
    // those things back.
    EXPECT_EQ(desk.HiddenButtons(), (Commands{42}));
    EXPECT_EQ(desk.ChevronHandle(), kEarlierChevron);

    desk.Show();
    EXPECT_EQ(desk.CommandsLogged("show button "), (Commands{42}));
    EXPECT_TRUE(desk.windows.Visible(kEarlierChevron));
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(desk.hider.TrayWindows().taskbar));
    EXPECT_TRUE(desk.HiddenButtons().empty());
}

TEST(TrayHiderTest, ListsEveryButtonToHideBeforeTheFirstGoes) {
    Desk desk;
    desk.AddShell({Button(1, "QQ"), Button(2, kNetwork)});
    desk.hider.FindTrayWindows();
    desk.Hide();
    const auto record = std::find(desk.log.calls.begin(), desk.log.calls.end(), "record");
    ASSERT_NE(record, desk.log.calls.end());
    const auto firstHide = std::find(desk.log.calls.begin(), desk.log.calls.end(), "hide button 1");
    // Compares positions in the log. If the program ended between the two entries, the record
    // would already name the buttons that were about to go.
    EXPECT_LT(record, firstHide);
    EXPECT_EQ(desk.HiddenButtons(), (Commands{1, 2}));
}

struct CutShortCase {
    const char* name;
    // How many buttons the pass lists before the shell stops answering.
    std::size_t reachable;
    // The buttons the pass got to and did not spare, which are also the ones it asks to hide.
    Commands listed;
};

TEST(TrayHiderTest, APassTheShellCutsShortHidesWhatItListedAndShowsItAgain) {
    // Button 3 is the volume, so it is read but not listed. With 3 reachable all three are read,
    // {1, 2} is listed, and the shell stops answering before the hiding. With 1 reachable the
    // listing stops after the first button.
    const CutShortCase cases[] = {
        {"hung from the start", 0, {}},
        {"hung while listing", 1, {1}},
        {"hung before the hiding", 3, {1, 2}},
    };
    for (const CutShortCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.AddShell({Button(1, "QQ"), Button(2, kNetwork), Button(3, kVolume)});
        desk.area.reachable = c.reachable;
        desk.hider.FindTrayWindows();

        desk.Hide();
        EXPECT_EQ(desk.HiddenButtons(), c.listed);
        EXPECT_TRUE(desk.boxes.shown.empty());
        // Hiding is still asked for what was listed, however little that was, so the record and
        // the requests name the same buttons.
        EXPECT_EQ(desk.CommandsLogged("hide button ").size(), c.listed.size());
        EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
        EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));

        desk.log.calls.clear();
        desk.Show();
        // The show asks back each listed button without knowing whether its hide was ever
        // answered.
        EXPECT_EQ(desk.CommandsLogged("show button ").size(), c.listed.size());
        EXPECT_TRUE(desk.HiddenButtons().empty());
    }
}

TEST(TrayHiderTest, ShowsTheButtonsALeftoverRecordNamesOnlyInTheSameShellAndOnlyIfStillHidden) {
    Desk desk;
    desk.AddShell({Button(1, "QQ", true), Button(2, kNetwork, false),
                   Button(3, "Hidden by its own program", true)});
    desk.hider.FindTrayWindows();

    // The record names process 800 while the toolbar belongs to 700. Commands 1 and 2 mean other
    // buttons there, so the toolbar is not even asked.
    desk.hider.ShowLeftoverButtons(kRestartedShellProcess, {1, 2}, {},
                                   [&] { desk.log.Add("done"); });
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{1, 3})) << "another shell's buttons";
    EXPECT_TRUE(desk.area.passes.empty());

    // 4: a button the toolbar does not know, which it says nothing about.
    desk.hider.ShowLeftoverButtons(kShellProcess, {1, 2, 4}, {}, [&] { desk.log.Add("done"); });
    // 1 was hidden and comes back, 2 was already on view, and 3 stays hidden because the record
    // does not name it.
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{3}));
    // Each button is asked about first. Showing is requested for 1 alone, the one the toolbar
    // reports as hidden.
    EXPECT_EQ(desk.CommandsLogged("ask button "), (Commands{1, 2, 4}));
    EXPECT_EQ(desk.CommandsLogged("show button "), (Commands{1}));
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
}

// The shell answers only when the test lets the worker run: a shell busy at the press.
TEST(TrayHiderTest, AShowBeforeTheBusyShellListedItsButtonsHidesNothing) {
    Desk desk;
    desk.AddShell({Button(1, "QQ"), Button(2, "Mail")});
    desk.hider.FindTrayWindows();
    // From here the queued steps wait until RunNext or RunAll, like a shell that does not answer
    // yet.
    desk.worker.holdWork = true;

    desk.Hide();
    EXPECT_TRUE(desk.log.calls.empty()) << "the press asks the shell nothing itself";
    // The show starts while the listing is still waiting. When the listing runs at last, its
    // screen is already on the way back, so it must neither list nor hide.
    desk.Show();
    desk.worker.RunAll();
    EXPECT_TRUE(desk.area.HiddenCommands().empty());
    EXPECT_TRUE(desk.HiddenButtons().empty());
    // The chevron belongs to the same work as the buttons, so it too stayed on view.
    EXPECT_TRUE(desk.windows.Visible(kTray.chevron));
}

TEST(TrayHiderTest, AShowWhileTheBusyShellIsHidingBringsBackExactlyWhatWentAndThenTheRecord) {
    Desk desk;
    desk.AddShell({Button(1, "QQ"), Button(2, kVolume), Button(3, "Mail"), Button(4, "Own", true)});
    desk.hider.FindTrayWindows();
    desk.worker.holdWork = true;

    desk.Hide();
    ASSERT_TRUE(desk.worker.RunNext());  // the listing
    EXPECT_EQ(desk.log.calls.back(), "record") << "written before the first button goes";
    // 2 is spared as the volume and 4 was hidden by its own program, so 1 and 3 are what the
    // hiding will take.
    EXPECT_EQ(desk.HiddenButtons(), (Commands{1, 3}));
    desk.Show();
    // The hiding, already queued by the listing, and the show behind it. Run the other way round,
    // the show would find nothing to bring back and the buttons would then go for good.
    EXPECT_EQ(desk.worker.Waiting(), 2u) << "the show waits behind the hiding";

    ASSERT_TRUE(desk.worker.RunNext());  // the hiding
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{1, 3, 4}));
    desk.log.calls.clear();
    ASSERT_TRUE(desk.worker.RunNext());  // the show
    // Button 4 remains hidden, as it was before the hide.
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{4}));
    EXPECT_TRUE(desk.HiddenButtons().empty());
    EXPECT_FALSE(desk.ChevronHidden());
    EXPECT_EQ(desk.log.calls.back(), "record") << "told once the buttons are back";
}

TEST(TrayHiderTest, AHideWhileTheLastShowIsOnItsWayClearsANewScreenAndTheOldEndsWithItsShow) {
    Desk desk;
    desk.AddShell({Button(1, "QQ"), Button(2, "Mail")});
    desk.hider.FindTrayWindows();
    desk.Hide();
    // Held after the first hide has finished, so the show and the second hide are the steps left
    // waiting.
    desk.worker.holdWork = true;
    desk.Show();
    desk.area.buttons.push_back(Button(3, "Chat"));  // came up while the show was on its way
    desk.Hide();
    ASSERT_EQ(desk.screens.All().size(), 2u) << "the old screen lasts until its show has ended";
    EXPECT_EQ(desk.HiddenButtons(), (Commands{1, 2})) << "the old screen's, still to come back";

    // The old show has to run before the new listing. Buttons 1 and 2 are still hidden until then,
    // and the listing would take them for buttons hidden by their own programs and leave them out.
    ASSERT_TRUE(desk.worker.RunNext());  // the old screen's show
    ASSERT_EQ(desk.screens.All().size(), 1u);
    EXPECT_TRUE(desk.HiddenButtons().empty()) << "the new listing is not back yet";
    desk.worker.RunAll();
    // The new screen holds all three: 1 and 2, which the old show had just brought back, and 3,
    // which came up in between.
    EXPECT_EQ(desk.HiddenButtons(), (Commands{1, 2, 3}));
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{1, 2, 3}));
}

TEST(TrayHiderTest, FindsTheNotificationAreaAgainAfterTheShellRestarted) {
    Desk desk;
    desk.AddShell({Button(1, "QQ")});
    desk.hider.FindTrayWindows();
    // The hider is not told of the restart here. The hide finds out by itself that the toolbar it
    // knew is gone and searches again.
    desk.RemoveShell(kTray);
    desk.AddShell({Button(2, "QQ"), Button(3, kVolume)}, {kRestartedTray, kRestartedShellProcess});

    desk.Hide();
    EXPECT_EQ(desk.hider.TrayWindows().taskbar, kRestartedTray.taskbar);
    EXPECT_EQ(desk.hider.TrayWindows().toolbar, kRestartedTray.toolbar);
    EXPECT_EQ(desk.ChevronHandle(), kRestartedTray.chevron);
    // Button 3 is the volume, and button 1 went with the old shell.
    EXPECT_EQ(desk.HiddenButtons(), (Commands{2}));
    ASSERT_EQ(desk.area.passes.size(), 2u);
    EXPECT_EQ(desk.area.passes[0].toolbar, kRestartedTray.toolbar);
    EXPECT_EQ(desk.area.passes[1].toolbar, kRestartedTray.toolbar);
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kRestartedTray.taskbar));

    desk.Show();
    EXPECT_TRUE(desk.area.HiddenCommands().empty());
}

TEST(TrayHiderTest, KeepsTheToolbarItFoundWhileThatStillExists) {
    Desk desk;
    desk.AddShell({Button(1, "QQ")});
    // Start-up found another shell's toolbar, still there; a fresh search would give the
    // first.
    for (const WindowHandle window : {kRestartedTray.taskbar, kRestartedTray.toolbar}) {
        desk.windows.Add({window, "", true, "", kNoWindow, kRestartedShellProcess});
    }
    desk.area.windows = {kRestartedTray.taskbar, kRestartedTray.toolbar};
    desk.hider.FindTrayWindows();
    // A search would now give the other shell. The hide must stay with the toolbar it has, because
    // that window still exists.
    desk.area.windows = {kTray.taskbar, kTray.toolbar};

    desk.Hide();
    ASSERT_EQ(desk.area.passes.size(), 2u);
    EXPECT_EQ(desk.area.passes[0],
              (NotificationAreaWindows{kRestartedTray.taskbar, kRestartedTray.toolbar}));
    // Both the listing and the hiding pass have to work on the same toolbar, since commands listed
    // on one mean nothing on another.
    EXPECT_EQ(desk.area.passes[1], desk.area.passes[0]);
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kRestartedTray.taskbar));
}

// A taskbar that draws its icons itself (Windows 11): no toolbar inside it, and icons named by
// their programs' windows. kChat has two windows; its icon lives on the message-only one.
constexpr WindowHandle kDrawingTaskbar = 0x300;
constexpr WindowHandle kRestartedDrawingTaskbar = 0x400;
constexpr WindowHandle kChatWindow = 0x510;
constexpr WindowHandle kSyncWindow = 0x520;
constexpr WindowHandle kOwnWindow = 0x530;
constexpr WindowHandle kMixerWindow = 0x540;
constexpr std::uint32_t kChatProcess = 51;
constexpr const char* kChatGuid = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";

TrayButton Icon(WindowHandle window, std::uint32_t uid, std::string text, bool hidden = false) {
    // The command is 0 for these icons: they are told apart by window and uid. The empty field is
    // the GUID, which this kind of icon does not have.
    return {0, std::move(text), hidden, ShellDrawnIcon{window, uid, {}, "x.exe"}};
}
TrayButton GuidIcon(std::string text) {
    // No window and uid 0, so it is known by its GUID alone and appears in the log as "show icon
    // 0".
    return {0, std::move(text), false, ShellDrawnIcon{kNoWindow, 0, kChatGuid, "chat.exe"}};
}

// The icons' windows, and a taskbar without the classic notification area.
void AddDrawingShell(Desk& desk, std::vector<TrayButton> icons,
                     WindowHandle taskbar = kDrawingTaskbar) {
    desk.windows.Add({taskbar, "", true, "Shell_TrayWnd", kNoWindow, kShellProcess});
    for (const TrayButton& icon : icons) {
        // Skips icons without a window, and windows already added, since several icons may share
        // one and a restarted shell lists icons whose programs kept running.
        if (icon.icon->window == kNoWindow || desk.windows.Find(icon.icon->window)) continue;
        desk.windows.Add({.handle = icon.icon->window,
                          .visible = false,
                          .className = "Holder",
                          .processId = kChatProcess,
                          .messageOnly = true});
    }
    // A taskbar without a toolbar is what tells the hider that the icons are drawn by the taskbar
    // itself.
    desk.area.windows = {taskbar, kNoWindow};
    desk.area.chevron = kNoWindow;
    desk.area.buttons = std::move(icons);
}

std::vector<std::uint32_t> HiddenIconIds(const Desk& desk) {
    std::vector<std::uint32_t> ids;
    for (const TrayButton& button : desk.area.buttons) {
        // Dereferences icon unchecked, so it is for desks filled by AddDrawingShell and not for
        // classic buttons.
        if (button.hidden) ids.push_back(button.icon->uid);
    }
    return ids;
}

std::vector<std::uint32_t> ScreenIconIds(const Desk& desk) {
    std::vector<std::uint32_t> ids;
    for (const ClearedScreen& screen : desk.screens.All()) {
        // What the hider means to bring back, which can differ from what HiddenIconIds finds
        // hidden on the taskbar.
        for (const RecordedTrayIcon& icon : screen.trayIcons) ids.push_back(icon.uid);
    }
    return ids;
}

TEST(TrayHiderTest, ATaskbarThatDrawsItsIconsLosesThemByTheSameRuleAndGetsExactlyThoseBack) {
    Desk desk;
    AddDrawingShell(desk, {
                              Icon(kChatWindow, 1, "Chat"),
                              Icon(kMixerWindow, 2, kVolume),
                              Icon(kOwnWindow, 3, "Hushpane"),
                              Icon(kSyncWindow, 4, "Hidden by its own program", true),
                              Icon(kChatWindow, 5, kLocalConnection + " 2"),
                              Icon(kChatWindow, 6, "Chat, second icon"),
                          });
    desk.hider.FindTrayWindows();

    desk.Hide();
    EXPECT_TRUE(desk.boxes.shown.empty()) << "no toolbar is no error here";
    // The same rule as for the classic buttons: 2 is the volume, 5 begins with the local
    // connection, and 4 was hidden already. The hider's own icon, 3, goes with the rest.
    EXPECT_EQ(ScreenIconIds(desk), (std::vector<std::uint32_t>{1, 3, 6}));
    EXPECT_EQ(HiddenIconIds(desk), (std::vector<std::uint32_t>{1, 3, 4, 6}));
    const auto record = std::find(desk.log.calls.begin(), desk.log.calls.end(), "record");
    EXPECT_LT(record, std::find(desk.log.calls.begin(), desk.log.calls.end(), "hide icon 1"))
        << "named by the record before the first goes";
    // The window is recorded with its process and class and not by its handle alone, so a handle
    // given to another window later can be told apart.
    EXPECT_EQ(desk.screens.All().back().trayIcons.front().window,
              (RecordedWindow{kChatWindow, kChatProcess, "Holder"}));

    desk.log.calls.clear();
    desk.Show();
    EXPECT_EQ(HiddenIconIds(desk), (std::vector<std::uint32_t>{4}));
    // The icons come back in the order they were hidden, inside one pass, and the record is
    // written after it.
    EXPECT_EQ(desk.log.calls, (Texts{"show icon 1", "show icon 3", "show icon 6", "relayout",
                                     "end of pass", "record"}));
    EXPECT_TRUE(desk.screens.All().empty());
}

struct IconWindowCase {
    const char* name;
    // Runs between the hide and the show. The lambdas capture nothing, which lets them convert to
    // a plain function pointer.
    void (*change)(Desk& desk);
    bool shownAgain;
};

TEST(TrayHiderTest, TheShowAsksAnIconBackOnlyWhileItsWindowIsTheOneItWasHiddenFrom) {
    // The last two cases each change one part of the window's identity, first the process and then
    // the class, so both have to be compared.
    const IconWindowCase cases[] = {
        {"the same window", [](Desk&) {}, true},
        {"its window destroyed", [](Desk& desk) { desk.windows.Destroy(kChatWindow); }, false},
        {"its handle since given to another program's window",
         [](Desk& desk) {
             desk.windows.Destroy(kChatWindow);
             desk.windows.Add({kChatWindow, "", false, "Holder", kNoWindow, 900});
         },
         false},
        {"its handle since given to a window of another class",
         [](Desk& desk) {
             desk.windows.Destroy(kChatWindow);
             desk.windows.Add({kChatWindow, "", false, "Other", kNoWindow, kChatProcess});
         },
         false},
    };
    for (const IconWindowCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        // The second icon has no window to compare. It must come back in each case, also when the
        // first one is left out.
        AddDrawingShell(desk, {Icon(kChatWindow, 1, "Chat"), GuidIcon("Chat by GUID")});
        desk.hider.FindTrayWindows();
        desk.Hide();
        c.change(desk);
        desk.log.calls.clear();

        desk.Show();
        EXPECT_EQ(desk.CommandsLogged("show icon "),
                  c.shownAgain ? (Commands{1, 0}) : (Commands{0}))
            << "an icon named by its GUID the shell ties to its program";
        EXPECT_TRUE(desk.screens.All().empty());
    }
}

TEST(TrayHiderTest, AnIconTheShellRefusesLeavesTheRecordAndIsLookedForOnceMore) {
    Desk desk;
    AddDrawingShell(desk, {Icon(kChatWindow, 1, "Chat"), Icon(kSyncWindow, 2, "Sync")});
    // The window that held it last time let it go.
    desk.area.refusingIcons = {*desk.area.buttons[0].icon};
    desk.hider.FindTrayWindows();

    desk.Hide();
    // Unlike a classic button, which stays listed when the toolbar refuses to hide it, a refused
    // icon is taken off the list.
    EXPECT_EQ(ScreenIconIds(desk), (std::vector<std::uint32_t>{2}));
    // The second listing looks for the icon once more in case it has moved to another window. It
    // is refused again here, and the search ends there instead of repeating forever.
    EXPECT_EQ(std::count(desk.log.calls.begin(), desk.log.calls.end(), "list buttons"), 2)
        << "listed once more, and no more than once";
    EXPECT_EQ(desk.log.calls.back(), "record") << "the record no longer names it";
    desk.log.calls.clear();
    desk.Show();
    EXPECT_EQ(desk.CommandsLogged("show icon "), (Commands{2}));
}

TEST(TrayHiderTest, AnIconRefusedWhileItsShowWaitsIsNotLookedForAgain) {
    Desk desk;
    AddDrawingShell(desk, {Icon(kChatWindow, 1, "Chat")});
    desk.area.refusingIcons = {*desk.area.buttons[0].icon};
    desk.hider.FindTrayWindows();
    desk.worker.holdWork = true;
    desk.Hide();
    ASSERT_TRUE(desk.worker.RunNext());  // the listing
    // The show is asked for between the listing and the hiding, so the screen is already on its
    // way back when the refusal comes.
    desk.Show();

    ASSERT_TRUE(desk.worker.RunNext());  // the hiding, refused
    EXPECT_TRUE(desk.screens.All().empty()) << "nothing of it was left to come back";
    desk.worker.RunAll();
    // Looking again would hide an icon for a screen that is being shown, so the first listing
    // stays the only one.
    EXPECT_EQ(std::count(desk.log.calls.begin(), desk.log.calls.end(), "list buttons"), 1);
}

TEST(TrayHiderTest, AShowNeverSendsTheOldShellsButtonIdentifiersToANewToolbar) {
    Desk desk;
    desk.AddShell({Button(1, "QQ"), Button(2, "Mail")});
    desk.hider.FindTrayWindows();
    desk.Hide();
    // The shell restarts unannounced, and the new toolbar is found by a later look.
    desk.RemoveShell(kTray);
    desk.AddShell({Button(1, "Other program"), Button(2, "Yet another")},
                  {kRestartedTray, kRestartedShellProcess});
    // Marked hidden on purpose: the commands are the same as the old ones, so a show that sent
    // them to the new toolbar would change these buttons and be noticed.
    for (TrayButton& button : desk.area.buttons) button.hidden = true;
    desk.hider.FindTrayWindows();
    desk.log.calls.clear();

    desk.Show();
    EXPECT_TRUE(desk.CommandsLogged("show button ").empty());
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{1, 2}));
    // The screen still ends, although nothing was sent. Its buttons went with the old shell, and
    // keeping it would leave a record that can never be worked off.
    EXPECT_TRUE(desk.screens.All().empty());
}

TEST(TrayHiderTest, AfterAShellRestartTheClassicToolbarIsEmptiedAfreshAndTheShowBringsThatBack) {
    Desk desk;
    desk.AddShell({Button(1, "QQ"), Button(2, kVolume)});
    desk.hider.FindTrayWindows();
    desk.Hide();
    desk.RemoveShell(kTray);
    // The programs add their icons again, under the new toolbar's own identifiers, and one more
    // came up since the press.
    desk.AddShell({Button(11, "QQ"), Button(12, kVolume), Button(13, "Chat")},
                  {kRestartedTray, kRestartedShellProcess});
    desk.log.calls.clear();

    // The restart is announced while the screen is cleared, so the new toolbar is listed and
    // hidden as at a press, without waiting for another one.
    desk.hider.ShellRestarted();
    // The new list replaces the old one: 11 and 13, with 12 spared as the volume. Command 1 from
    // the old toolbar is no longer asked for.
    EXPECT_EQ(desk.HiddenButtons(), (Commands{11, 13})) << "the old identifiers went with the old";
    // The recorded process moves with the buttons. Had it stayed at 700, the later show would have
    // treated these commands as another shell's.
    EXPECT_EQ(desk.screens.All().back().trayShellProcessId, kRestartedShellProcess);
    EXPECT_EQ(desk.area.HiddenCommands(), (Commands{11, 13}));
    EXPECT_EQ(desk.ChevronHandle(), kRestartedTray.chevron);
    EXPECT_FALSE(desk.windows.Visible(kRestartedTray.chevron));
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kRestartedTray.taskbar));
    const auto record = std::find(desk.log.calls.begin(), desk.log.calls.end(), "record");
    EXPECT_LT(record, std::find(desk.log.calls.begin(), desk.log.calls.end(), "hide button 11"));

    desk.log.calls.clear();
    desk.Show();
    EXPECT_EQ(desk.CommandsLogged("show button "), (Commands{11, 13}));
    EXPECT_TRUE(desk.area.HiddenCommands().empty());
    EXPECT_TRUE(desk.windows.Visible(kRestartedTray.chevron));
}

TEST(TrayHiderTest, AfterAShellRestartTheDrawnIconsGoAgainAsTheirProgramsAddThemForSomeSeconds) {
    Desk desk;
    AddDrawingShell(desk, {Icon(kChatWindow, 1, "Chat"), Icon(kSyncWindow, 2, "Sync")});
    desk.hider.FindTrayWindows();
    desk.Hide();
    // The shell starts again with no icon; the programs get to adding theirs in turn.
    desk.windows.Destroy(kDrawingTaskbar);
    // Copied after the hide, so the icons are marked hidden. The mark is taken off because a new
    // shell starts with its icons on view.
    std::vector<TrayButton> icons = desk.area.buttons;
    for (TrayButton& icon : icons) icon.hidden = false;
    AddDrawingShell(desk, {icons[0]}, kRestartedDrawingTaskbar);
    desk.log.calls.clear();

    desk.hider.ShellRestarted();
    EXPECT_EQ(HiddenIconIds(desk), (std::vector<std::uint32_t>{1}));
    // Sync stays recorded although it is not back on the taskbar yet. Unlike classic commands, an
    // icon's window and uid remain valid after the shell restarts.
    EXPECT_EQ(ScreenIconIds(desk), (std::vector<std::uint32_t>{1, 2})) << "each named once";
    EXPECT_EQ(std::count(desk.log.calls.begin(), desk.log.calls.end(), "record"), 0)
        << "nothing new to name";

    // A second later Sync has added its icon again, and a new program its own.
    desk.area.buttons.push_back(icons[1]);
    desk.area.buttons.push_back(Icon(kOwnWindow, 3, "New"));
    desk.windows.Add({kOwnWindow, "", false, "Holder", kNoWindow, kChatProcess});
    fake::FakeTicker& ticker = desk.tickers.Made(0);
    EXPECT_EQ(ticker.intervalMs, 1000u);
    // Each tick is a further pass. This one hides Sync, which the record already names, and adds
    // the new icon 3.
    ASSERT_TRUE(ticker.Tick());
    EXPECT_EQ(HiddenIconIds(desk), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_EQ(ScreenIconIds(desk), (std::vector<std::uint32_t>{1, 2, 3}));
    int ticks = 1;
    while (ticker.Tick()) ++ticks;
    // The tick above and five more in the loop, at 1000 ms each, so the passes go on for six
    // seconds.
    EXPECT_EQ(ticks, 6) << "the passes stop after some seconds";

    desk.log.calls.clear();
    desk.Show();
    EXPECT_EQ(desk.CommandsLogged("show icon "), (Commands{1, 2, 3}));
    EXPECT_TRUE(HiddenIconIds(desk).empty());
}

TEST(TrayHiderTest, AShellRestartWhileNothingIsClearedOnlyFindsTheNewNotificationArea) {
    Desk desk;
    desk.AddShell({Button(1, "QQ")});
    desk.hider.FindTrayWindows();
    desk.Hide();
    desk.Show();
    desk.RemoveShell(kTray);
    desk.AddShell({Button(2, "QQ")}, {kRestartedTray, kRestartedShellProcess});
    desk.log.calls.clear();

    desk.hider.ShellRestarted();
    // Not even a listing: with no screen cleared, the new buttons have to stay on view.
    EXPECT_TRUE(desk.log.calls.empty());
    EXPECT_EQ(desk.hider.TrayWindows().toolbar, kRestartedTray.toolbar);
    // The ticker exists from the start but does not run, as there are no late icons to hide.
    EXPECT_FALSE(desk.tickers.Made(0).running);
}

TEST(TrayHiderTest, ALeftoverRecordsIconsComeBackWhileTheirWindowsAreStillTheSame) {
    Desk desk;
    // Both icons start out hidden, as a run that ended without showing them would leave them.
    AddDrawingShell(desk, {Icon(kChatWindow, 1, "Chat", true), Icon(kSyncWindow, 2, "Sync", true)});
    desk.hider.FindTrayWindows();
    // Sync's window went and its handle now names another program's.
    desk.windows.Destroy(kSyncWindow);
    desk.windows.Add({kSyncWindow, "", false, "Holder", kNoWindow, 900});
    std::vector<RecordedTrayIcon> icons(2);
    icons[0].window = {kChatWindow, kChatProcess, "Holder"};
    icons[0].uid = 1;
    // The record gives process 51 for this handle, while the window there now belongs to 900. The
    // class is the same, so the process makes the difference.
    icons[1].window = {kSyncWindow, kChatProcess, "Holder"};
    icons[1].uid = 2;

    bool done = false;
    // The process matches the taskbar's, so the icons are looked at one by one. The empty list
    // means there are no classic buttons to bring back.
    desk.hider.ShowLeftoverButtons(kShellProcess, {}, icons, [&] { done = true; });
    EXPECT_TRUE(done);
    // Sync's icon stays hidden, since asking for it would address another program's window.
    EXPECT_EQ(HiddenIconIds(desk), (std::vector<std::uint32_t>{2}));
    EXPECT_EQ(desk.CommandsLogged("show icon "), (Commands{1}));
}

}  // namespace
}  // namespace hushpane
