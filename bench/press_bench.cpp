// What a user's press costs end to end: Esc through SendInput to the real Hushpane.exe and its
// hook library, until 100 titled windows of another program are all hidden, then Esc again
// until they are all shown, with the test shell's notification area to empty as well. Once with
// those windows alone, once with one more window whose thread has stopped taking messages.
// Beside it, the floor: this process hiding and then showing the same windows with plain
// synchronous ShowWindow calls. Prints figures and ratios only.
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
constexpr int kRounds = 7;
// Far beyond any pass that does not wait on the hung window, so that one that does shows.
constexpr milliseconds kPassTimeout{10000};
// Room for the notification-area part of a press, which comes after the windows.
constexpr milliseconds kSettleTime{300};

// Goals for a user's press, shown beside the figures and never asserted. A show that takes much
// longer than the hide it undoes is felt; a press pair should cost well under the plain loop of
// synchronous calls, since no press waits on another program.
constexpr double kShowToHideGoal = 1.5;
constexpr double kPressToBareGoal = 0.6;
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
        times.stuckPass = "hide";
        return times;
    }
    times.hideMs = MillisecondsSince(start);
    start = Clock::now();
    if (!hushpane::e2e::TapKey(VK_ESCAPE) || !WaitUntilVisibilityIs(windows, true, kPassTimeout)) {
        times.stuckPass = "show";
        return times;
    }
    times.showMs = MillisecondsSince(start);
    return times;
}

double TimeBareLoop(const std::vector<HWND>& windows) {
    const auto start = Clock::now();
    for (HWND window : windows) ShowWindow(window, SW_HIDE);
    for (HWND window : windows) ShowWindow(window, SW_SHOW);
    return MillisecondsSince(start);
}

// The same windows hidden and shown by this process the way the program does it, through the
// windows' own queues, timed to the moment the last one has changed as a press is.
double TimeBareAsyncLoop(const std::vector<HWND>& windows) {
    const auto start = Clock::now();
    for (HWND window : windows) ShowWindowAsync(window, SW_HIDE);
    WaitUntilVisibilityIs(windows, false, kPassTimeout);
    for (HWND window : windows) ShowWindowAsync(window, SW_SHOW);
    WaitUntilVisibilityIs(windows, true, kPassTimeout);
    return MillisecondsSince(start);
}

// Until the program has put the notification area back as well and has nothing left to do.
void Settle(hushpane::e2e::TrayShell& shell, const std::vector<int>& hiddenAtStart) {
    hushpane::e2e::WaitUntil([&] { return shell.HiddenButtons() == hiddenAtStart; });
    hushpane::e2e::PumpMessagesFor(kSettleTime);
}

struct CaseResult {
    double bareMs = 0;
    double bareAsyncMs = 0;
    double hideMs = 0;
    double showMs = 0;
    // The best round's hide and show together, which need not be the best of either.
    double pressMs = 0;
    int rounds = 0;
    // Set when a press did not get through: which pass stopped, and how far it came.
    std::string stuck;
};

CaseResult RunCase(const std::vector<HWND>& windows, hushpane::e2e::TrayShell& shell,
                   const std::vector<int>& hiddenAtStart) {
    std::vector<double> bare;
    std::vector<double> bareAsync;
    std::vector<double> hide;
    std::vector<double> show;
    std::vector<double> press;
    CaseResult result;
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(TimeBareLoop(windows));
        bareAsync.push_back(TimeBareAsyncLoop(windows));
        Settle(shell, hiddenAtStart);
        const PressTimes times = TimePressPair(windows);
        if (times.stuckPass != nullptr) {
            const auto hidden = std::count_if(windows.begin(), windows.end(),
                                              [](HWND window) { return !IsWindowVisible(window); });
            result.stuck = std::string("the ") + times.stuckPass + " press did not end within " +
                           std::to_string(kPassTimeout.count()) + " ms (" + std::to_string(hidden) +
                           " of " + std::to_string(windows.size()) + " windows hidden then)";
            break;
        }
        hide.push_back(times.hideMs);
        show.push_back(times.showMs);
        press.push_back(times.hideMs + times.showMs);
        Settle(shell, hiddenAtStart);
    }
    result.bareMs = Best(bare);
    result.bareAsyncMs = Best(bareAsync);
    result.rounds = static_cast<int>(hide.size());
    if (result.rounds > 0) {
        result.hideMs = Best(hide);
        result.showMs = Best(show);
        result.pressMs = Best(press);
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

double ShowToHide(const CaseResult& result) {
    return result.showMs / result.hideMs;
}

double PressToBare(const CaseResult& result) {
    return result.pressMs / result.bareMs;
}

void PrintCase(const char* name, const CaseResult& result) {
    if (result.rounds < kRounds) {
        std::printf("%-34s %s, after %d complete rounds; bare %.1f ms\n", name,
                    result.stuck.c_str(), result.rounds, result.bareMs);
        return;
    }
    std::printf("%-34s %8.1f %8.1f %9.1f %8.1f %7.2fx %9.1f %7.2fx\n", name, result.hideMs,
                result.showMs, result.pressMs, result.bareMs, PressToBare(result),
                result.bareAsyncMs, result.pressMs / result.bareAsyncMs);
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
            return Fail("the windows were not shown again after case (a)");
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
        "Esc to hide + Esc to show through Hushpane.exe, %d titled windows of another "
        "program, tray_shell.exe's notification area (best of %d rounds)\n",
        kWindows, kRounds);
    std::printf(
        "bare: this process, ShowWindow(SW_HIDE) then ShowWindow(SW_SHOW) on the same "
        "%d windows\n",
        kWindows);
    std::printf(
        "bare async: this process, ShowWindowAsync on the same windows, each pass until the last "
        "has changed\n");
    std::printf("%-34s %8s %8s %9s %8s %8s %9s %8s\n", "case", "hide ms", "show ms", "press ms",
                "bare ms", "ratio", "async ms", "ratio");
    PrintCase("(a) 100 windows", alone);
    PrintCase("(b) 100 windows + 1 hung window", withHung);
    std::optional<double> hungWindowAddsMs;
    if (alone.rounds == kRounds && withHung.rounds == kRounds) {
        const double alonePress = alone.pressMs;
        const double withHungPress = withHung.pressMs;
        hungWindowAddsMs = withHungPress - alonePress;
        // The second figure measures each case against its own floor, so that a change in the
        // machine's load between the two cases does not count as the hung window's cost.
        std::printf(
            "the hung window adds %+.1f ms per hide + show; against each case's own "
            "floor %+.1f ms\n",
            *hungWindowAddsMs,
            (withHungPress / withHung.bareMs - alonePress / alone.bareMs) * alone.bareMs);
    }
    std::printf("goals (not asserted):\n");
    char goal[64];
    std::snprintf(goal, sizeof goal, "show press <= %.1fx the hide press", kShowToHideGoal);
    PrintGoal(goal, {RatioFigure("(a)", alone, kShowToHideGoal, ShowToHide),
                     RatioFigure("(b)", withHung, kShowToHideGoal, ShowToHide)});
    std::snprintf(goal, sizeof goal, "hide + show <= %.1fx the bare synchronous loop",
                  kPressToBareGoal);
    PrintGoal(goal, {RatioFigure("(a)", alone, kPressToBareGoal, PressToBare),
                     RatioFigure("(b)", withHung, kPressToBareGoal, PressToBare)});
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
