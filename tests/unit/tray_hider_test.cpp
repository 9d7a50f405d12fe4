#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hiding/ToolbarMessages.h"
#include "hiding/TrayHider.h"
#include "platform/WindowMessages.h"
#include "tests/fakes/FakeCodePage.h"
#include "tests/fakes/FakeProcesses.h"
#include "tests/fakes/FakeSystem.h"
#include "tests/fakes/FakeTrayToolbar.h"
#include "tests/fakes/FakeWindowManager.h"

namespace hushpane {
namespace {

using fake::FakeTrayButton;
using Commands = std::vector<std::int32_t>;
using Texts = std::vector<std::string>;

constexpr const char* kCaption = "Hushpane";
constexpr const char* kNoProcessBox = "box 不能得到系统托盘的进程ID";
constexpr std::uint32_t kShellProcess = 700;
constexpr std::uint32_t kRestartedShellProcess = 800;

// The windows of one classic shell: taskbar > notification area > pager > toolbar, and the
// chevron beside the pager.
struct TrayWindows {
    WindowHandle taskbar;
    WindowHandle notify;
    WindowHandle pager;
    WindowHandle toolbar;
    WindowHandle chevron;
};
constexpr TrayWindows kTray{0x100, 0x101, 0x102, 0x103, 0x104};
constexpr TrayWindows kRestartedTray{0x200, 0x201, 0x202, 0x203, 0x204};

struct ShellOptions {
    TrayWindows windows = kTray;
    std::uint32_t processId = kShellProcess;
    bool is64Bit = true;
};

// A desktop of fakes with the hider working on it. Shells are added to it, and each test runs
// FindTrayWindows as start-up would, or sets the state itself.
class Desk {
  public:
    fake::CallLog log;
    fake::FakeWindowManager windows{log};
    fake::FakeProcesses processes{log};
    fake::FakeCodePage codePage;
    fake::FakeMessageBoxes boxes{log};
    HidingState state;
    TrayHider hider{
        windows, processes, codePage, boxes, state, kCaption, [this] { log.Add("record"); }};

    ~Desk() {
        for (const auto& toolbar : toolbars_) {
            EXPECT_EQ(toolbar->strayAddresses, 0) << "a record was asked into foreign memory";
        }
    }

    fake::FakeTrayToolbar& AddShell(std::vector<FakeTrayButton> buttons,
                                    const ShellOptions& options = {}) {
        fake::FakeProcessMemory& memory = processes.Add(options.processId, options.is64Bit);
        shells_.push_back(&memory);
        toolbars_.push_back(std::make_unique<fake::FakeTrayToolbar>(memory, std::move(buttons)));
        fake::FakeTrayToolbar* toolbar = toolbars_.back().get();
        const TrayWindows& tray = options.windows;
        const std::uint32_t owner = options.processId;
        windows.Add({tray.taskbar, "", true, "Shell_TrayWnd", kNoWindow, owner});
        windows.Add({tray.notify, "", true, "TrayNotifyWnd", tray.taskbar, owner});
        windows.Add({tray.pager, "", true, "SysPager", tray.notify, owner});
        windows.Add({tray.toolbar, "", true, "ToolbarWindow32", tray.pager, owner,
                     [toolbar](std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
                         return toolbar->Answer(message, wParam, lParam);
                     }});
        windows.Add({tray.chevron, "", true, "Button", tray.notify, owner});
        return *toolbar;
    }

    void RemoveShell(const TrayWindows& tray) {
        for (WindowHandle window :
             {tray.chevron, tray.toolbar, tray.pager, tray.notify, tray.taskbar}) {
            windows.Destroy(window);
        }
    }

    // Every pass gives back what it reserved in the shell, whatever happened during it, unless
    // the shell may still write into it.
    void Hide() {
        hider.HideTrayButtons();
        ExpectNothingLeftReserved();
    }
    void Show() {
        hider.ShowTrayButtons();
        ExpectNothingLeftReserved();
    }

    // The command identifiers sent with one message, in order, as the toolbar reads them.
    Commands CommandsSentWith(std::uint32_t message) const {
        Commands commands;
        for (const auto& sent : windows.sent) {
            if (sent.message == message) commands.push_back(static_cast<std::int32_t>(sent.wParam));
        }
        return commands;
    }

    bool EndsWithTaskbarLayout(WindowHandle taskbar) const {
        if (windows.sent.empty()) return false;
        const auto& last = windows.sent.back();
        return last.window == taskbar && last.message == wm::kSize &&
               last.wParam == wm::kSizeRestored && last.lParam == 0;
    }

  private:
    void ExpectNothingLeftReserved() const {
        for (const fake::FakeProcessMemory* shell : shells_) {
            EXPECT_EQ(shell->LiveReservations(), 0) << "a buffer was left in the shell";
        }
    }

  public:
    std::vector<const fake::FakeProcessMemory*> shells_;
    std::vector<std::unique_ptr<fake::FakeTrayToolbar>> toolbars_;
};

struct TextCase {
    const char* name;
    std::u16string text;
    bool spared;
};

TEST(TrayHiderTest, SparesOnlyTooltipsBeginningWithVolumeOrLocalConnection) {
    const std::u16string longTail(200, u'x');
    const TextCase cases[] = {
        {"volume", u"音量", true},
        {"volume with level", u"音量 50%", true},
        {"local connection", u"本地连接", true},
        {"second local connection", u"本地连接 2", true},
        {"volume then 200 characters", u"音量" + longTail, true},
        {"local connection further on", u"网络 本地连接", false},
        {"first two characters of local connection", u"本地", false},
        {"three of its four characters", u"本地连", false},
        {"first character of volume", u"音", false},
        {"other Chinese", u"网络", false},
        {"ASCII", u"QQ", false},
        {"empty", u"", false},
        {"200 characters", longTail, false},
        {"no ANSI form", u"\u266B", false},
    };
    std::vector<FakeTrayButton> buttons;
    Texts expected;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto command = static_cast<std::int32_t>(i + 1);
        buttons.push_back({command, cases[i].text});
        if (!cases[i].spared) expected.push_back(std::to_string(command));
    }
    Desk desk;
    fake::FakeTrayToolbar& toolbar = desk.AddShell(buttons);
    desk.hider.FindTrayWindows();

    desk.Hide();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(toolbar.IsHidden(static_cast<std::int32_t>(i + 1)), !cases[i].spared);
    }
    EXPECT_EQ(desk.state.HiddenTrayButtons, expected);
}

TEST(TrayHiderTest, ShowsExactlyTheButtonsItHidInTheOrderItHidThem) {
    Desk desk;
    fake::FakeTrayToolbar& toolbar = desk.AddShell({
        {30, u"QQ"},
        {-5, u"网络"},
        {7, u"音量"},
        {INT32_MIN, u"Min"},
        {12, u"Hidden by its own program", /*hidden=*/true},
        {INT32_MAX, u"Max"},
    });
    desk.hider.FindTrayWindows();

    desk.Hide();
    EXPECT_EQ(desk.state.HiddenTrayButtons, (Texts{"30", "-5", "-2147483648", "2147483647"}));
    EXPECT_EQ(toolbar.HiddenCommands(), (Commands{30, -5, INT32_MIN, 12, INT32_MAX}));

    desk.windows.sent.clear();
    desk.Show();
    EXPECT_EQ(desk.CommandsSentWith(tb::kHideButton), (Commands{30, -5, INT32_MIN, INT32_MAX}));
    EXPECT_EQ(toolbar.HiddenCommands(), (Commands{12}));
    EXPECT_TRUE(desk.state.HiddenTrayButtons.empty());
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
}

TEST(TrayHiderTest, HidesTheChevronAndHoldsTheShellOpenUntilTheTaskbarIsLaidOut) {
    Desk desk;
    desk.AddShell({{1, u"QQ"}});
    desk.hider.FindTrayWindows();

    desk.Hide();
    EXPECT_EQ(desk.state.TrayChevronWnd, kTray.chevron);
    EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
    EXPECT_EQ(desk.log.calls.front(), "open 700");
    EXPECT_EQ(Texts(desk.log.calls.end() - 3, desk.log.calls.end()),
              (Texts{"hide 260", "send 5 to 256", "close 700"}));
    EXPECT_EQ(desk.processes.Memory(kShellProcess).reserved, 1) << "one buffer per pass";

    desk.log.calls.clear();
    desk.Show();
    EXPECT_TRUE(desk.windows.Visible(kTray.chevron));
    EXPECT_EQ(desk.log.calls, (Texts{"send 1028 to 259", "show 260", "send 5 to 256"}));
}

TEST(TrayHiderTest, AnEmptyNotificationAreaStillLosesItsChevron) {
    Desk desk;
    desk.AddShell({});
    desk.hider.FindTrayWindows();
    desk.Hide();
    EXPECT_TRUE(desk.state.HiddenTrayButtons.empty());
    EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
}

TEST(TrayHiderTest, AChevronGoneSinceTheLastPassIsForgotten) {
    Desk desk;
    desk.AddShell({{1, u"QQ"}});
    desk.hider.FindTrayWindows();
    desk.Hide();
    desk.Show();
    desk.windows.Destroy(kTray.chevron);

    desk.Hide();
    EXPECT_EQ(desk.state.TrayChevronWnd, kNoWindow);
    desk.log.calls.clear();
    desk.Show();
    EXPECT_EQ(desk.log.calls, (Texts{"send 1028 to 259", "send 5 to 256"}));
}

TEST(TrayHiderTest, PassesOverButtonsItCannotReadAndHidesThoseWithUnreadableTexts) {
    Desk desk;
    fake::FakeTrayToolbar& toolbar = desk.AddShell({
        {1, u"QQ"},
        {2, u"QQ", false, /*getButtonFails=*/true},
        {3, u"QQ", false, false, /*recordCutShort=*/true},
        {4, u"音量", false, false, false, /*textUnmapped=*/true},
        {5, u"QQ", false, false, false, false, /*hideRefused=*/true},
        {6, u"本地连接"},
        {7, u"QQ"},
    });
    desk.hider.FindTrayWindows();

    desk.Hide();
    EXPECT_EQ(toolbar.HiddenCommands(), (Commands{1, 4, 7}));
    // A refused hide is still listed, so the show pass asks for that button back too.
    EXPECT_EQ(desk.state.HiddenTrayButtons, (Texts{"1", "4", "5", "7"}));
}

struct BitnessCase {
    const char* name;
    bool selfIs64Bit;
    bool shellIs64Bit;
    bool buttonsReached;
};

TEST(TrayHiderTest, ReadsTheShellsRecordLayoutUnlessItsAddressesDoNotFitOurs) {
    const BitnessCase cases[] = {
        {"64-bit build, 64-bit shell", true, true, true},
        {"64-bit build, 32-bit shell", true, false, true},
        {"32-bit build, 32-bit shell", false, false, true},
        {"32-bit build, 64-bit shell", false, true, false},
    };
    for (const BitnessCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.processes.selfIs64Bit = c.selfIs64Bit;
        fake::FakeTrayToolbar& toolbar = desk.AddShell(
            {{-5, u"网络"}, {9, u"本地连接 2"}, {11, u"QQ"}}, {.is64Bit = c.shellIs64Bit});
        desk.hider.FindTrayWindows();

        desk.Hide();
        const Texts expected = c.buttonsReached ? Texts{"-5", "11"} : Texts{};
        EXPECT_EQ(desk.state.HiddenTrayButtons, expected);
        EXPECT_EQ(toolbar.HiddenCommands(), c.buttonsReached ? (Commands{-5, 11}) : Commands{});
        EXPECT_EQ(desk.CommandsSentWith(tb::kGetButton).empty(), !c.buttonsReached);
        EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
        EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
    }
}

struct UnreachableShellCase {
    const char* name;
    bool openable;
    bool reserveFails;
};

TEST(TrayHiderTest, AShellItCannotWorkInKeepsItsButtonsButLosesItsChevron) {
    const UnreachableShellCase cases[] = {
        {"process cannot be opened", false, false},
        {"no buffer in the process", true, true},
    };
    for (const UnreachableShellCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        fake::FakeTrayToolbar& toolbar = desk.AddShell({{1, u"QQ"}});
        fake::FakeProcessMemory& shell = desk.processes.Memory(kShellProcess);
        shell.openable = c.openable;
        shell.reserveFails = c.reserveFails;
        desk.hider.FindTrayWindows();

        desk.Hide();
        EXPECT_TRUE(desk.state.HiddenTrayButtons.empty());
        EXPECT_TRUE(toolbar.HiddenCommands().empty());
        EXPECT_TRUE(desk.boxes.shown.empty());
        ASSERT_EQ(desk.windows.sent.size(), 1u) << "only the taskbar hears from us";
        EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
        EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
    }
}

TEST(TrayHiderTest, ATaskbarWithoutTheClassicNotificationAreaIsLeftAloneWithoutAWord) {
    Desk desk;
    // A taskbar the shell draws itself: no notification area window inside it.
    desk.windows.Add({0x300, "", true, "Shell_TrayWnd", kNoWindow, kShellProcess});
    desk.hider.FindTrayWindows();
    desk.state.HiddenTrayButtons = {"42"};

    desk.Hide();
    EXPECT_TRUE(desk.log.calls.empty());
    EXPECT_TRUE(desk.boxes.shown.empty());
    EXPECT_EQ(desk.state.HiddenTrayButtons, (Texts{"42"}));
}

TEST(TrayHiderTest, AToolbarWhoseProcessIsUnknownShowsTheMessageAndTouchesNothing) {
    Desk desk;
    desk.AddShell({{1, u"QQ"}}, {.processId = 0});
    desk.hider.FindTrayWindows();
    // What an earlier pass left behind.
    constexpr WindowHandle kEarlierChevron = 0x999;
    desk.windows.Add({kEarlierChevron, "", false, "Button"});
    desk.state.TrayChevronWnd = kEarlierChevron;
    desk.state.HiddenTrayButtons = {"42"};

    desk.Hide();
    EXPECT_EQ(desk.log.calls, (Texts{kNoProcessBox}));
    ASSERT_EQ(desk.boxes.shown.size(), 1u);
    EXPECT_EQ(desk.boxes.shown[0].caption, kCaption);
    EXPECT_FALSE(desk.boxes.shown[0].error);
    EXPECT_EQ(desk.state.HiddenTrayButtons, (Texts{"42"}));
    EXPECT_EQ(desk.state.TrayChevronWnd, kEarlierChevron);

    desk.Show();
    EXPECT_EQ(desk.CommandsSentWith(tb::kHideButton), (Commands{42}));
    EXPECT_TRUE(desk.windows.Visible(kEarlierChevron));
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(desk.state.TaskbarWnd));
    EXPECT_TRUE(desk.state.HiddenTrayButtons.empty());
}

TEST(TrayHiderTest, ListsEveryButtonToHideBeforeTheFirstGoes) {
    Desk desk;
    desk.AddShell({{1, u"QQ"}, {2, u"网络"}});
    desk.hider.FindTrayWindows();
    desk.Hide();
    const auto record = std::find(desk.log.calls.begin(), desk.log.calls.end(), "record");
    ASSERT_NE(record, desk.log.calls.end());
    const auto firstHide =
        std::find(desk.log.calls.begin(), desk.log.calls.end(), "send 1028 to 259");
    EXPECT_LT(record, firstHide);
    EXPECT_EQ(desk.state.HiddenTrayButtons, (Texts{"1", "2"}));
}

struct HungShellCase {
    const char* name;
    // How many messages the toolbar answers before its thread stops.
    int answered;
    Texts listed;
    bool bufferLeftToTheShell;
};

TEST(TrayHiderTest, AShellThatStopsAnsweringCutsThePassShortAndGetsTheRestPosted) {
    const HungShellCase cases[] = {
        {"hung from the start", 0, {}, false},
        // Count, then button 1: get, is-hidden; button 2's record never comes.
        {"hung while copying a record", 3, {"1"}, true},
        {"hung before the hiding", 6, {"1", "2"}, false},
    };
    for (const HungShellCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        fake::FakeTrayToolbar& toolbar = desk.AddShell({{1, u"QQ"}, {2, u"网络"}, {3, u"音量"}});
        desk.hider.FindTrayWindows();
        int answered = 0;
        fake::FakeWindow* window = desk.windows.Find(kTray.toolbar);
        window->answer = [&, window](std::uint32_t message, std::uintptr_t w, std::intptr_t l) {
            if (++answered >= c.answered) window->hung = true;
            return toolbar.Answer(message, w, l);
        };
        if (c.answered == 0) window->hung = true;

        desk.hider.HideTrayButtons();
        EXPECT_EQ(desk.state.HiddenTrayButtons, c.listed);
        EXPECT_TRUE(desk.boxes.shown.empty());
        EXPECT_EQ(desk.processes.Memory(kShellProcess).LiveReservations(),
                  c.bufferLeftToTheShell ? 1 : 0);
        // What could not be sent waits in the shell's queue, the taskbar's layout included.
        const auto postedHides = [&desk] {
            return std::count_if(desk.windows.posted.begin(), desk.windows.posted.end(),
                                 [](const auto& m) { return m.message == tb::kHideButton; });
        };
        EXPECT_EQ(postedHides(), static_cast<long>(c.listed.size()));
        EXPECT_FALSE(desk.windows.Visible(kTray.chevron));
        ASSERT_FALSE(desk.windows.posted.empty());
        EXPECT_EQ(desk.windows.posted.back().message, wm::kSize);
        EXPECT_EQ(desk.windows.posted.back().window, kTray.taskbar);

        desk.windows.posted.clear();
        desk.hider.ShowTrayButtons();
        EXPECT_EQ(postedHides(), static_cast<long>(c.listed.size()));
        EXPECT_TRUE(desk.state.HiddenTrayButtons.empty());
    }
}

TEST(TrayHiderTest, ShowsTheButtonsALeftoverRecordNamesOnlyInTheSameShellAndOnlyIfStillHidden) {
    Desk desk;
    fake::FakeTrayToolbar& toolbar = desk.AddShell(
        {{1, u"QQ", true}, {2, u"网络", false}, {3, u"Hidden by its own program", true}});
    desk.hider.FindTrayWindows();

    desk.hider.ShowLeftoverButtons(kRestartedShellProcess, {1, 2});
    EXPECT_EQ(toolbar.HiddenCommands(), (Commands{1, 3})) << "another shell's buttons";

    desk.hider.ShowLeftoverButtons(kShellProcess, {1, 2});
    EXPECT_EQ(toolbar.HiddenCommands(), (Commands{3}));
    EXPECT_EQ(desk.CommandsSentWith(tb::kHideButton), (Commands{1}));
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kTray.taskbar));
}

TEST(TrayHiderTest, FindsTheNotificationAreaAgainAfterTheShellRestarted) {
    Desk desk;
    desk.AddShell({{1, u"QQ"}});
    desk.hider.FindTrayWindows();
    desk.RemoveShell(kTray);
    fake::FakeTrayToolbar& restarted = desk.AddShell(
        {{2, u"QQ"}, {3, u"音量"}}, {kRestartedTray, kRestartedShellProcess, /*is64Bit=*/false});

    desk.Hide();
    EXPECT_EQ(desk.state.TaskbarWnd, kRestartedTray.taskbar);
    EXPECT_EQ(desk.state.TrayToolbarWnd, kRestartedTray.toolbar);
    EXPECT_EQ(desk.state.TrayChevronWnd, kRestartedTray.chevron);
    EXPECT_EQ(desk.state.HiddenTrayButtons, (Texts{"2"}));
    EXPECT_EQ(desk.log.calls.front(), "open 800");
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kRestartedTray.taskbar));

    desk.Show();
    EXPECT_TRUE(restarted.HiddenCommands().empty());
}

TEST(TrayHiderTest, KeepsTheToolbarItFoundWhileThatStillExists) {
    Desk desk;
    fake::FakeTrayToolbar& firstFound = desk.AddShell({{1, u"QQ"}});
    fake::FakeTrayToolbar& foundEarlier =
        desk.AddShell({{2, u"QQ"}}, {kRestartedTray, kRestartedShellProcess});
    // Start-up found the second shell; a fresh search would now give the first.
    desk.state.TaskbarWnd = kRestartedTray.taskbar;
    desk.state.TrayToolbarWnd = kRestartedTray.toolbar;

    desk.Hide();
    EXPECT_EQ(foundEarlier.HiddenCommands(), (Commands{2}));
    EXPECT_TRUE(firstFound.HiddenCommands().empty());
    EXPECT_TRUE(desk.EndsWithTaskbarLayout(kRestartedTray.taskbar));
}

}  // namespace
}  // namespace hushpane
