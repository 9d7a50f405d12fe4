#include "app/TrayIconKeeper.h"

namespace hushpane {
namespace {

// The first attempt, then one a second for a minute.
constexpr int kAttemptsPerRound = 61;
constexpr std::uint32_t kRetryIntervalMs = 1000;

}  // namespace

void TrayIconKeeper::Show() {
    if (stopped_) return;
    taken_ = false;
    // A shell that has just started knows no icon of ours.
    mayBeShown_ = false;
    attemptsLeft_ = kAttemptsPerRound;
    ticker_->Start(kRetryIntervalMs, [this] { Attempt(); });
    Attempt();
}

void TrayIconKeeper::Stop() {
    stopped_ = true;
    ticker_->Stop();
}

void TrayIconKeeper::ShellRestarted() {
    if (attemptRunning_) restartedMeanwhile_ = true;
    Show();
}

void TrayIconKeeper::Attempt() {
    if (stopped_ || taken_ || attemptRunning_ || screenCleared_()) return;
    if (attemptsLeft_ == 0) {
        ticker_->Stop();
        return;
    }
    --attemptsLeft_;
    attemptRunning_ = true;
    const bool askFirst = mayBeShown_;
    jobs_.Run<bool>(
        [&icon = icon_, askFirst] {
            // Adding an icon the shell has already makes it say no, so one that may be there
            // is updated instead; either way there is never a second icon.
            return (askFirst && icon.Modify()) || icon.Add();
        },
        [this](bool taken) { AttemptDone(taken); });
}

void TrayIconKeeper::AttemptDone(bool taken) {
    attemptRunning_ = false;
    const bool answerOfThisShell = !restartedMeanwhile_;
    restartedMeanwhile_ = false;
    if (taken && answerOfThisShell) {
        taken_ = true;
        ticker_->Stop();
        return;
    }
    // The add failed, or went to a shell that has restarted since; either way the shell may
    // show the icon, so it is asked before another add. The new shell is asked at once.
    mayBeShown_ = true;
    if (!answerOfThisShell) Attempt();
}

}  // namespace hushpane
