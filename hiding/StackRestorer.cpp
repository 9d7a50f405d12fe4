#include "hiding/StackRestorer.h"

#include <algorithm>
#include <set>

#include "hiding/ActivationRule.h"
#include "hiding/StackOrder.h"

namespace hushpane {
namespace {

// One round trip through the windows' threads, give or take.
constexpr std::uint32_t kRoundMs = 15;
// The moves wait this long at most for the windows to show: a move asked meanwhile would queue
// between the shows in the windows' threads and slow them down, and the show of a window that
// moved may undo its move (under Wine showing raises a window).
constexpr std::uint32_t kWaitForShowsMs = 500;
// A move not seen done by then is asked again: showing a window can undo it.
constexpr std::uint32_t kAskAgainAfterMs = 150;
// A program that has not shown or moved its window by then is left where it is, and an order
// that holds is kept until then.
constexpr std::uint32_t kGiveUpAfterMs = 3000;
// How often a kept order is looked at: seldom, since there is usually nothing to do.
constexpr std::uint32_t kKeepOrderTickMs = 50;

}  // namespace

void StackRestorer::Start(const std::vector<WindowHandle>& shown, WindowHandle front,
                          std::vector<WindowHandle> taken, bool foregroundRight) {
    Stop();
    topmost_.clear();
    ordinary_.clear();
    asked_.clear();
    front_ = front;
    taken_ = std::move(taken);
    foregroundRight_ = foregroundRight;
    startedAt_ = clock_.Now();
    // Always-on-top windows and the others stand in two groups, each put back in itself, in
    // the order they stood at the hide: the window in front had there the boxes it owns above
    // it, and those must stay so.
    for (const WindowHandle window : shown) {
        (windows_.IsTopmost(window) ? topmost_ : ordinary_).push_back(window);
    }
    ordered_ = topmost_.size() + ordinary_.size() < 2;
    keeping_ = false;
    frontPending_ = front != kNoWindow;
    if (!frontPending_) frontDecided_();
    if (ordered_ && !frontPending_) return;
    ticker_->Start(kRoundMs, [this] { Tick(); });
}

void StackRestorer::Stop() {
    ticker_->Stop();
    ordered_ = true;
    keeping_ = false;
    if (frontPending_) FrontDecided();
}

void StackRestorer::Tick() {
    if (frontPending_) ActivateFrontOnceShown();
    if (IsLater(clock_.Now(), startedAt_ + kGiveUpAfterMs)) {
        Stop();
        return;
    }
    if (keeping_) {
        // Another window took the foreground: what moves from now on is not ours to put back.
        const WindowHandle foreground = windows_.GetForegroundWindow();
        if (foreground != keptForeground_ && foreground != front_) {
            Stop();
            return;
        }
        Round();
        return;
    }
    if (ordered_) {
        if (!frontPending_) Stop();
        return;
    }
    if (!Round()) return;
    keeping_ = true;
    keptForeground_ = windows_.GetForegroundWindow();
    ticker_->Start(kKeepOrderTickMs, [this] { Tick(); });
}

bool StackRestorer::Round() {
    const std::uint32_t now = clock_.Now();
    if (!IsLater(now, startedAt_ + kWaitForShowsMs) && !AllShown()) return false;
    std::vector<WindowHandle> stack;
    windows_.EnumerateTopLevelWindows([&stack](WindowHandle window) { stack.push_back(window); });
    bool ordered = true;
    for (const std::vector<WindowHandle>* group : {&topmost_, &ordinary_}) {
        // Only windows already shown: under some systems showing a window raises it to the top,
        // so one still on its way would undo any move made before.
        std::vector<WindowHandle> shown;
        for (const WindowHandle window : *group) {
            if (windows_.IsShown(window)) {
                shown.push_back(window);
            } else {
                ordered = false;
            }
        }
        const std::vector<StackMove> moves = MovesToRestoreOrder(shown, stack);
        std::set<WindowHandle> moving;
        for (const StackMove& move : moves) moving.insert(move.window);
        for (const StackMove& move : moves) {
            ordered = false;
            if (move.above != kNoWindow && moving.count(move.above) != 0) continue;
            const auto asked = asked_.find(move.window);
            if (asked != asked_.end() && asked->second.above == move.above &&
                !IsLater(now, asked->second.at + kAskAgainAfterMs)) {
                continue;
            }
            windows_.PlaceBelow(move.window, move.above);
            asked_[move.window] = {move.above, now};
        }
    }
    return ordered;
}

bool StackRestorer::AllShown() {
    for (const std::vector<WindowHandle>* group : {&topmost_, &ordinary_}) {
        for (const WindowHandle window : *group) {
            if (!windows_.IsShown(window)) return false;
        }
    }
    return true;
}

void StackRestorer::ActivateFrontOnceShown() {
    // At once, not once the stack has settled: the right to set the foreground lasts only until
    // the user's next input. But not before it shows: activating a window that is not shown yet
    // comes to nothing under some systems.
    if (!windows_.IsShown(front_)) return;
    if (MayTakeForeground(windows_, kernel_.CurrentProcessId(), windows_.GetForegroundWindow(),
                          taken_, foregroundRight_)) {
        // Activating raises the window to the top of its group, where it stood.
        windows_.SetForegroundWindow(front_);
    }
    FrontDecided();
}

void StackRestorer::FrontDecided() {
    frontPending_ = false;
    frontDecided_();
}

}  // namespace hushpane
