// What a user's press costs end to end: Esc through SendInput to the real Hushpane.exe and its
// hook library, until 100 titled windows of another program are all hidden, then Esc again
// until they are all shown, with the test shell's notification area to empty as well. Once with
// those windows alone, once with one more window whose thread has stopped taking messages.
// Beside each press, its floor: this process, a third one, making the same asynchronous calls on
// the same windows, timed the same way. The plain synchronous ShowWindow loop is shown for
// reference. Prints figures and ratios only.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "BenchWindowsProgram.h"
#include "DefaultHushpane.h"
#include "harness/Input.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "platform/win32/Utf.h"

namespace {

using hushpane::bench::AllVisibilityIs;
using hushpane::bench::BenchWindowsProgram;
using hushpane::bench::WaitUntilVisibilityIs;
using hushpane::e2e::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr int kWindows = 100;
constexpr int kRounds = 20;
// Far beyond any pass that does not wait on the hung window, so that one that does shows.
constexpr milliseconds kPassTimeout{10000};
// Room for the notification-area part of a press, which comes after the windows.
constexpr milliseconds kSettleTime{300};

// Goals for a user's press, shown beside the figures and never asserted. Each press makes the
// calls its floor makes, and only asynchronous ones, so what it adds is the press's own work:
// the hook, listing the windows, the record, the watch.
constexpr double kPressToFloorGoal = 1.1;
constexpr double kHungWindowGoalMs = 100;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The least of several rounds: on a machine shared with other work the spread comes from
// others' load, never from the pass being faster than it can be.
double Best(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

// One Esc to hide and one to show; stuckPass names the pass that did not end in time.
struct PressTimes {
    double hideMs = 0;
    double showMs = 0;
    const char* stuckPass = nullptr;
};

PressTimes TimePressPair(const std::vector<HWND>& windows) {
    PressTimes times;
    auto start = Clock::now();
    if (!hushpane::e2e::TapKey(VK_ESCAPE) || !WaitUntilVisibilityIs(windows, false, kPassTimeout)) {
        times.stuckPass = "hide press";
        return times;
    }
    times.hideMs = MillisecondsSince(start);
    start = Clock::now();
    if (!hushpane::e2e::TapKey(VK_ESCAPE) || !WaitUntilVisibilityIs(windows, true, kPassTimeout)) {
        times.stuckPass = "show press";
        return times;
    }
    times.showMs = MillisecondsSince(start);
    return times;
}

// The old way to hide and show, which waits on every window's program in turn: for reference.
double TimeSyncLoop(const std::vector<HWND>& windows) {
    const auto start = Clock::now();
    for (HWND window : windows) ShowWindow(window, SW_HIDE);
    for (HWND window : windows) ShowWindow(window, SW_SHOW);
    return MillisecondsSince(start);
}

struct Listing {
    const std::vector<HWND>& windows;
    std::vector<HWND> ordered;
};

// A function of its own, not a lambda: the 32-bit build needs its stdcall convention.
BOOL CALLBACK KeepIfListed(HWND window, LPARAM context) {
    auto& listing = *reinterpret_cast<Listing*>(context);
    if (std::find(listing.windows.begin(), listing.windows.end(), window) !=
        listing.windows.end()) {
        listing.ordered.push_back(window);
    }
    return TRUE;
}

// The windows top of the stack first, as the program lists them.
std::vector<HWND> InStackOrder(const std::vector<HWND>& windows) {
    Listing listing{windows, {}};
    EnumWindows(KeepIfListed, reinterpret_cast<LPARAM>(&listing));
    return listing.ordered;
}

// The floor of a press pair: this process asking for exactly what the program asks of the same
// windows, through their own queues, each pass timed to the moment the last one has changed.
// Both go from the bottom of the stack up, as the program's do. The stack is read before the
// clock starts: finding the windows is part of a press, not of its floor.
PressTimes TimeFloor(const std::vector<HWND>& windows) {
    PressTimes times;
    const std::vector<HWND> ordered = InStackOrder(windows);
    auto start = Clock::now();
    for (auto window = ordered.rbegin(); window != ordered.rend(); ++window) {
        ShowWindowAsync(*window, SW_HIDE);
    }
    if (!WaitUntilVisibilityIs(windows, false, kPassTimeout)) {
        times.stuckPass = "hide floor";
        return times;
    }
    times.hideMs = MillisecondsSince(start);
    start = Clock::now();
    for (auto window = ordered.rbegin(); window != ordered.rend(); ++window) {
        ShowWindowAsync(*window, SW_SHOWNA);
    }
    if (!WaitUntilVisibilityIs(windows, true, kPassTimeout)) {
        times.stuckPass = "show floor";
        return times;
    }
    times.showMs = MillisecondsSince(start);
    return times;
}

// Until the program has put the notification area back as well and has nothing left to do.
void Settle(hushpane::e2e::TrayShell& shell, const std::vector<int>& hiddenAtStart) {
    hushpane::e2e::WaitUntil([&] { return shell.HiddenButtons() == hiddenAtStart; });
    hushpane::e2e::PumpMessagesFor(kSettleTime);
}

struct CaseResult {
    double syncMs = 0;
    double hideMs = 0;
    double hideFloorMs = 0;
    double showMs = 0;
    double showFloorMs = 0;
    // The best round's hide and show together, which need not be the best of either; likewise
    // for the floor.
    double pressMs = 0;
    double floorMs = 0;
    int rounds = 0;
    // Set when a pass did not get through: which one stopped, and how far it came.
    std::string stuck;
};

std::string StuckAt(const char* pass, const std::vector<HWND>& windows) {
    const auto hidden = std::count_if(windows.begin(), windows.end(),
                                      [](HWND window) { return !IsWindowVisible(window); });
    return std::string("the ") + pass + " did not end within " +
           std::to_string(kPassTimeout.count()) + " ms (" + std::to_string(hidden) + " of " +
           std::to_string(windows.size()) + " windows hidden then)";
}

CaseResult RunCase(const std::vector<HWND>& windows, hushpane::e2e::TrayShell& shell,
                   const std::vector<int>& hiddenAtStart) {
    std::vector<double> sync;
    std::vector<double> hide;
    std::vector<double> hideFloor;
    std::vector<double> show;
    std::vector<double> showFloor;
    std::vector<double> press;
    std::vector<double> floor;
    CaseResult result;
    for (int round = 0; round < kRounds; ++round) {
        sync.push_back(TimeSyncLoop(windows));
        // The floor starts from a desktop as settled as the press does.
        Settle(shell, hiddenAtStart);
        const PressTimes floorTimes = TimeFloor(windows);
        if (floorTimes.stuckPass != nullptr) {
            result.stuck = StuckAt(floorTimes.stuckPass, windows);
            break;
        }
        Settle(shell, hiddenAtStart);
        const PressTimes times = TimePressPair(windows);
        if (times.stuckPass != nullptr) {
            result.stuck = StuckAt(times.stuckPass, windows);
            break;
        }
        hide.push_back(times.hideMs);
        hideFloor.push_back(floorTimes.hideMs);
        show.push_back(times.showMs);
        showFloor.push_back(floorTimes.showMs);
        press.push_back(times.hideMs + times.showMs);
        floor.push_back(floorTimes.hideMs + floorTimes.showMs);
        Settle(shell, hiddenAtStart);
    }
    result.syncMs = Best(sync);
    result.rounds = static_cast<int>(hide.size());
    if (result.rounds > 0) {
        result.hideMs = Best(hide);
        result.hideFloorMs = Best(hideFloor);
        result.showMs = Best(show);
        result.showFloorMs = Best(showFloor);
        result.pressMs = Best(press);
        result.floorMs = Best(floor);
    }
    return result;
}

// Once the hung thread has caught up with what queued up for it, its window is as the
// program's requests left it, and a press that waited on it has ended. Leaves every window shown
// and the program ready to hide again. Shown means visible, whichever window is active: the
// program may show without activating.
bool ShowEverythingAgain(BenchWindowsProgram& program) {
    std::vector<HWND> all = program.windows();
    all.push_back(program.hungWindow());
    // Looking earlier proves nothing: until it catches up the window still shows how it was when
    // its thread stopped, and while it does it carries out each round's hide and show in turn.
    if (!program.ReleaseHungThread()) return false;
    const bool settled = hushpane::e2e::WaitUntil(
        [&] { return AllVisibilityIs(all, true) || AllVisibilityIs(all, false); });
    if (!settled) return false;
    if (AllVisibilityIs(all, true)) return true;
    // A hide press that waited on the hung window has ended only now.
    return hushpane::e2e::TapKey(VK_ESCAPE) &&
           WaitUntilVisibilityIs(all, true, hushpane::e2e::kStepTimeout);
}

double HideToFloor(const CaseResult& result) {
    return result.hideMs / result.hideFloorMs;
}

double ShowToFloor(const CaseResult& result) {
    return result.showMs / result.showFloorMs;
}

void PrintCase(const char* name, const CaseResult& result) {
    if (result.rounds < kRounds) {
        std::printf("%-34s %s, after %d complete rounds; sync %.1f ms\n", name,
                    result.stuck.c_str(), result.rounds, result.syncMs);
        return;
    }
    std::printf("%-34s %8.1f %8.1f %6.2fx %8.1f %8.1f %6.2fx %8.1f %8.1f %8.1f\n", name,
                result.hideMs, result.hideFloorMs, HideToFloor(result), result.showMs,
                result.showFloorMs, ShowToFloor(result), result.pressMs, result.floorMs,
                result.syncMs);
}

// What a case measured against a goal on a ratio; a case whose presses did not all get through
// measured nothing.
std::string RatioFigure(const char* name, const CaseResult& result, double limit,
                        double (*ratio)(const CaseResult&)) {
    if (result.rounds < kRounds) return std::string(name) + " -";
    const double measured = ratio(result);
    char figure[48];
    std::snprintf(figure, sizeof figure, "%s %.2fx %s", name, measured,
                  measured <= limit ? "met" : "missed");
    return figure;
}

// A goal, then what was measured for it, in columns.
void PrintGoal(const std::string& goal, const std::vector<std::string>& figures) {
    constexpr std::size_t kGoalWidth = 50;
    constexpr std::size_t kFigureWidth = 18;
    std::string line = "  " + goal;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        line.resize(std::max(line.size() + 2, kGoalWidth + i * kFigureWidth), ' ');
        line += figures[i];
    }
    std::printf("%s\n", line.c_str());
}

int Fail(const char* what) {
    std::fprintf(stderr, "press_bench: %s\n", what);
    return 1;
}

}  // namespace

int main() {
    hushpane::bench::DefaultHushpane hushpane;
    if (!hushpane.problem().empty())
        return Fail(hushpane::win32::Narrow(hushpane.problem()).c_str());
    if (!hushpane.process().WaitUntilInNotificationArea()) {
        return Fail("Hushpane.exe did not settle in the notification area");
    }
    hushpane::e2e::TrayShell shell;
    if (!shell.WaitUntilReady()) return Fail("tray_shell.exe did not come up");
    const std::vector<int> hiddenAtStart = shell.HiddenButtons();

    CaseResult alone;
    {
        BenchWindowsProgram program(kWindows, false);
        if (!program.WaitUntilOpen()) return Fail("the bench windows did not open");
        alone = RunCase(program.windows(), shell, hiddenAtStart);
        if (alone.rounds < kRounds &&
            !hushpane::e2e::WaitUntil([&] { return AllVisibilityIs(program.windows(), true); })) {
            return Fail(
                ("the windows were not shown again after case (a), where " + alone.stuck).c_str());
        }
    }
    CaseResult withHung;
    std::optional<DWORD> helperExit;
    {
        BenchWindowsProgram program(kWindows, true);
        if (!program.WaitUntilOpen()) return Fail("the bench windows did not open");
        withHung = RunCase(program.windows(), shell, hiddenAtStart);
        if (!ShowEverythingAgain(program)) {
            std::fprintf(stderr, "press_bench: the windows were not all shown again at the end\n");
        }
        helperExit = program.Quit();
    }

    std::printf(
        "Esc to hide, then Esc to show, through Hushpane.exe: %d titled windows of another "
        "program, tray_shell.exe's notification area (best of %d rounds)\n",
        kWindows, kRounds);
    std::printf(
        "floor: this process making the same calls on the same windows, ShowWindowAsync SW_HIDE "
        "then SW_SHOWNA, each from the bottom of the stack up, until the last has changed\n");
    std::printf(
        "sync: this process, ShowWindow(SW_HIDE) then ShowWindow(SW_SHOW) on the same windows, "
        "for reference\n");
    std::printf("%-34s %8s %8s %7s %8s %8s %7s %8s %8s %8s\n", "case", "hide ms", "floor ms",
                "ratio", "show ms", "floor ms", "ratio", "press ms", "floor ms", "sync ms");
    PrintCase("(a) 100 windows", alone);
    PrintCase("(b) 100 windows + 1 hung window", withHung);
    std::optional<double> hungWindowAddsMs;
    if (alone.rounds == kRounds && withHung.rounds == kRounds) {
        hungWindowAddsMs = withHung.pressMs - alone.pressMs;
        // The second figure takes each case's press over its own floor, so that a change in the
        // machine's load between the two cases does not count as the hung window's cost.
        std::printf(
            "the hung window adds %+.1f ms per hide + show; over each case's own floor %+.1f "
            "ms\n",
            *hungWindowAddsMs,
            (withHung.pressMs - withHung.floorMs) - (alone.pressMs - alone.floorMs));
    }
    std::printf("goals (not asserted):\n");
    char goal[64];
    std::snprintf(goal, sizeof goal, "hide press <= %.1fx its floor", kPressToFloorGoal);
    PrintGoal(goal, {RatioFigure("(a)", alone, kPressToFloorGoal, HideToFloor),
                     RatioFigure("(b)", withHung, kPressToFloorGoal, HideToFloor)});
    std::snprintf(goal, sizeof goal, "show press <= %.1fx its floor", kPressToFloorGoal);
    PrintGoal(goal, {RatioFigure("(a)", alone, kPressToFloorGoal, ShowToFloor),
                     RatioFigure("(b)", withHung, kPressToFloorGoal, ShowToFloor)});
    std::snprintf(goal, sizeof goal, "the hung window adds < %.0f ms per hide + show",
                  kHungWindowGoalMs);
    std::string added = "-";
    if (hungWindowAddsMs) {
        char figure[48];
        std::snprintf(figure, sizeof figure, "%+.1f ms %s", *hungWindowAddsMs,
                      *hungWindowAddsMs < kHungWindowGoalMs ? "met" : "missed");
        added = figure;
    }
    PrintGoal(goal, {added});
    std::printf("bench window program exit code after the hung thread was released: %s\n",
                helperExit ? std::to_string(*helperExit).c_str() : "none (did not end)");
    return 0;
}
