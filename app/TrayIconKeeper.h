#pragma once

#include <functional>
#include <memory>

#include "platform/BackgroundWorker.h"
#include "platform/NotificationIcon.h"
#include "platform/Ticker.h"

namespace hushpane {

// Keeps the program's icon in the notification area, the one way to its window and its Exit.
// An icon the shell did not take (at logon the shell may not be up yet) is asked for again
// every second for a minute, and the whole round starts again whenever the shell restarts.
// The calls run on the worker thread, so no press waits on a busy shell, and in turn with the
// tray passes: an icon taken before a hide press is hidden with the rest. None is made while
// the screen is cleared, since the icon would show on it; the next one after the show does.
class TrayIconKeeper {
  public:
    TrayIconKeeper(NotificationIcon& icon, BackgroundWorker& worker, Tickers& tickers,
                   std::function<bool()> screenCleared)
        : icon_(icon),
          jobs_(worker),
          ticker_(tickers.MakeTicker()),
          screenCleared_(std::move(screenCleared)) {}

    // Once the window exists: puts the icon up.
    void Show();
    // The shell has (re)started, without any icon: puts ours up again.
    void ShellRestarted();
    // The window is closing and takes the icon away: no attempt from now on may put it back.
    void Stop();

  private:
    void Attempt();
    void AttemptDone(bool taken);

    NotificationIcon& icon_;
    // An attempt still on its way when this goes ends on the worker, and its answer with it.
    BackgroundJobs jobs_;
    // The retries; they stop when this goes.
    const std::unique_ptr<Ticker> ticker_;
    std::function<bool()> screenCleared_;
    bool stopped_ = false;
    int attemptsLeft_ = 0;
    bool attemptRunning_ = false;
    // The shell restarted while an attempt was on its way: its answer is not about this shell.
    bool restartedMeanwhile_ = false;
    bool taken_ = false;
    // An add that failed may have shown the icon all the same: the next attempt asks first.
    bool mayBeShown_ = false;
};

}  // namespace hushpane
