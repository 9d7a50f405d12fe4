#include "app/TrayIconKeeper.h"

namespace hushpane {
namespace {

// The first attempt, then one a second for a minute.
constexpr int kAttemptsPerRound = 61;
constexpr std::uint32_t kRetryIntervalMs = 1000;

}  // namespace

void TrayIconKeeper::Show() {
    StartRound();
}

void TrayIconKeeper::ShellRestarted() {
    if (attemptRunning_) restartedMeanwhile_ = true;
    StartRound();
}

void TrayIconKeeper::StartRound() {
    taken_ = false;
    // A shell that has just started knows no icon of ours.
    mayBeShown_ = false;
    attemptsLeft_ = kAttemptsPerRound;
    ticker_.Start(kRetryIntervalMs, [this] { Attempt(); });
    Attempt();
}

void TrayIconKeeper::Attempt() {
    if (taken_ || attemptRunning_ || screenCleared_()) return;
    if (attemptsLeft_ == 0) {
        ticker_.Stop();
        return;
    }
    --attemptsLeft_;
    attemptRunning_ = true;
    const bool askFirst = mayBeShown_;
    worker_.Run(
        [this, askFirst] {
            // Adding an icon the shell has already makes it say no, so one that may be there
            // is updated instead; either way there is never a second icon.
            attemptTaken_ = (askFirst && icon_.Modify()) || icon_.Add();
        },
        [this] { AttemptDone(); });
}

void TrayIconKeeper::AttemptDone() {
    attemptRunning_ = false;
    if (restartedMeanwhile_) {
        restartedMeanwhile_ = false;
        // The new shell may have taken it or not: ask it, rather than add a second one.
        mayBeShown_ = true;
        Attempt();
        return;
    }
    if (attemptTaken_) {
        taken_ = true;
        ticker_.Stop();
        return;
    }
    mayBeShown_ = true;
}

}  // namespace hushpane
