#include "hiding/ClearedScreenWatch.h"

#include <algorithm>

#include "hiding/CloakedWindows.h"

namespace hushpane {
namespace {

// In the first seconds, often enough that a window back on the screen goes again within about a
// quarter of a second: a box whose dialog loop shows it again comes back at once.
constexpr std::uint32_t kQuickTickMs = 200;
constexpr std::uint32_t kQuickPeriodMs = 3000;
// Then within about a second, seldom enough that watching a screen cleared for hours costs
// nothing a user would notice: a chat window comes back whenever a message does.
constexpr std::uint32_t kSlowTickMs = 1000;
// After this many hides asked again, a program that keeps showing its window keeps it shown.
constexpr int kMostHidesAskedAgain = 3;
// A window still on the screen this long after our last request, while its program takes its
// messages, never got that request: the system dropped it. Past the five seconds after which
// the system counts a program that takes no messages as not responding, so a program that was
// only busy has had our requests by then.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-ishungappwindow
constexpr std::uint32_t kNeverWentAfterMs = 6000;
// What shows this soon after auto-open ran is taken for what the user wanted opened.
constexpr std::uint32_t kAutoOpenGraceMs = 5000;

}  // namespace

void ClearedScreenWatch::Start(const std::vector<RecordedWindow>& hidden) {
    Stop();
    const std::uint32_t now = clock_.Now();
    startedAt_ = now;
    autoOpenedAt_.reset();
    for (const RecordedWindow& window : hidden) watched_.push_back({window, true, false, now});
    if (watched_.empty()) return;
    running_ = true;
    TickEvery(kQuickTickMs);
    showEvents_.Start([this](WindowHandle window) { ShownNow(window); });
}

void ClearedScreenWatch::NoteAutoOpen() {
    autoOpenedAt_ = clock_.Now();
}

void ClearedScreenWatch::Stop() {
    if (!running_) return;
    running_ = false;
    ticker_->Stop();
    showEvents_.Stop();
    watched_.clear();
}

void ClearedScreenWatch::TickEvery(std::uint32_t intervalMs) {
    intervalMs_ = intervalMs;
    ticker_->Start(intervalMs, [this] { Tick(); });
}

void ClearedScreenWatch::Tick() {
    if (intervalMs_ == kQuickTickMs && IsLater(clock_.Now(), startedAt_ + kQuickPeriodMs)) {
        TickEvery(kSlowTickMs);
    }
    const bool justAutoOpened = JustAutoOpened();
    std::erase_if(watched_, [this, justAutoOpened](Watched& watched) {
        return LookAt(watched, justAutoOpened);
    });
    if (watched_.empty()) Stop();
}

void ClearedScreenWatch::ShownNow(WindowHandle window) {
    const auto shown = std::find_if(watched_.begin(), watched_.end(), [window](const Watched& w) {
        return w.window.handle == window;
    });
    if (shown == watched_.end()) return;
    if (LookAt(*shown, JustAutoOpened())) watched_.erase(shown);
    if (watched_.empty()) Stop();
}

bool ClearedScreenWatch::LookAt(Watched& watched, bool justAutoOpened) {
    const WindowHandle window = watched.window.handle;
    if (!windows_.IsShown(window)) {
        watched.hideAsked = false;
        watched.seenHidden = true;
        return false;
    }
    if (watched.hideAsked && !MayAskAgain(watched)) return false;
    if (justAutoOpened) return true;
    if (!IsSameWindow(windows_, watched.window)) return true;
    // On another virtual desktop by now: not on this screen.
    if (IsCloaked(windows_, window)) return false;
    if (watched.hidesAskedAgain == kMostHidesAskedAgain) {
        if (watched.seenHidden) return true;
        if (!NeverWent(watched)) return false;
        neverWent_(watched.window);
        return true;
    }
    windows_.ShowWindow(window, ShowCommand::Hide);
    watched.hideAsked = true;
    watched.askedAt = clock_.Now();
    ++watched.hidesAskedAgain;
    return false;
}

bool ClearedScreenWatch::JustAutoOpened() {
    return autoOpenedAt_ && !IsLater(clock_.Now(), *autoOpenedAt_ + kAutoOpenGraceMs);
}

bool ClearedScreenWatch::MayAskAgain(const Watched& watched) {
    // A window shown again within a tick of our request was never seen hidden, though its
    // program did hide it. Its program answers, so asking again costs one message. One that has
    // stopped answering is not asked again: its queue would only fill up with requests.
    // Half a tick, since a timer's tick and the clock's are not exactly in step.
    return !IsLater(watched.askedAt + kQuickTickMs / 2, clock_.Now()) &&
           !windows_.IsHung(watched.window.handle);
}

bool ClearedScreenWatch::NeverWent(const Watched& watched) {
    return IsLater(clock_.Now(), watched.askedAt + kNeverWentAfterMs) &&
           !windows_.IsHung(watched.window.handle);
}

}  // namespace hushpane
