#include "hiding/ClearedScreenWatch.h"

#include <algorithm>

#include "platform/HookProtocol.h"
#include "platform/VirtualKeys.h"

namespace hushpane {
namespace {

// Often enough that a window back on the screen goes again within about a quarter of a second,
// seldom enough that watching costs nothing a user would notice.
constexpr std::uint32_t kTickMs = 200;
// Until the press's keys are up: the user may move the mouse right after letting go, and that
// input must not be taken for the press's own.
constexpr std::uint32_t kReleaseTickMs = 15;
// A button pressed through injected input can read as up before its release has reached the
// system (Wine takes the buttons' state from the X server, which never saw them). So a click
// counts as released once the next input after it has come, which is its release, or after
// kClickReleaseWaitMs if the release came before the hide did; and not before kClickSettleMs,
// since under Wine windows going away under the pointer count as pointer input as well.
constexpr std::uint32_t kClickReleaseWaitMs = 300;
constexpr std::uint32_t kClickSettleMs = 150;
// After this many hides asked again, a program that keeps showing its window keeps it shown.
constexpr int kMostHidesAskedAgain = 3;
// What shows this soon after auto-open ran is taken for what the user wanted opened.
constexpr std::uint32_t kAutoOpenGraceMs = 5000;

}  // namespace

void ClearedScreenWatch::Start(const std::vector<RecordedWindow>& hidden, bool byMouse) {
    watched_.clear();
    const std::uint32_t now = clock_.Now();
    startedAt_ = now;
    byMouse_ = byMouse;
    inputAtStart_ = clock_.LastInputTime();
    for (const RecordedWindow& window : hidden) watched_.push_back({window, true, now});
    pressInputEnd_.reset();
    autoOpenedAt_.reset();
    if (watched_.empty()) return;
    ticker_.Start(PressReleased() ? kTickMs : kReleaseTickMs, [this] { Tick(); });
}

void ClearedScreenWatch::NoteAutoOpen() {
    autoOpenedAt_ = clock_.Now();
}

void ClearedScreenWatch::Stop() {
    ticker_.Stop();
    watched_.clear();
}

void ClearedScreenWatch::Tick() {
    if (!pressInputEnd_) {
        // The quick ticks only wait for the release: looking at every window that often would
        // slow down the very hide it watches.
        const bool due = !IsLater(startedAt_ + kTickMs, clock_.Now());
        if (!PressReleased() && !due) return;
        ticker_.Start(kTickMs, [this] { Tick(); });
    }
    if (UserGaveInput()) {
        // Whatever shows from now on may be the user's doing: the rest is theirs.
        Stop();
        return;
    }
    const bool justAutoOpened =
        autoOpenedAt_ && !IsLater(clock_.Now(), *autoOpenedAt_ + kAutoOpenGraceMs);
    std::erase_if(watched_, [this, justAutoOpened](Watched& watched) {
        const WindowHandle window = watched.window.handle.Handle();
        if (!windows_.IsWindowVisible(window)) {
            watched.hideAsked = false;
            return false;
        }
        if (watched.hideAsked && !MayAskAgain(watched)) return false;
        if (justAutoOpened) return true;
        if (!hider_.IsSameWindow(watched.window)) return true;
        if (watched.hidesAskedAgain == kMostHidesAskedAgain) return true;
        windows_.ShowWindow(window, ShowCommand::Hide);
        watched.hideAsked = true;
        watched.askedAt = clock_.Now();
        ++watched.hidesAskedAgain;
        return false;
    });
    if (watched_.empty()) Stop();
}

bool ClearedScreenWatch::MayAskAgain(const Watched& watched) {
    // A window shown again within a tick of our request was never seen hidden, though its
    // program did hide it. Its program answers, so asking again costs one message. One that has
    // stopped answering is not asked again: its queue would only fill up with requests.
    // Half a tick, since a timer's tick and the clock's are not exactly in step.
    return !IsLater(watched.askedAt + kTickMs / 2, clock_.Now()) &&
           !windows_.IsHung(watched.window.handle.Handle());
}

bool ClearedScreenWatch::UserGaveInput() {
    return PressReleased() && IsLater(clock_.LastInputTime(), *pressInputEnd_);
}

bool ClearedScreenWatch::PressReleased() {
    if (pressInputEnd_) return true;
    // The press's own key, or button, going up is input too; only what comes after it is the
    // user's. Until all of them are up nothing counts.
    if (byMouse_) {
        const std::uint32_t now = clock_.Now();
        if (IsLater(startedAt_ + kClickSettleMs, now)) return false;
        if (!IsLater(clock_.LastInputTime(), inputAtStart_) &&
            !IsLater(now, startedAt_ + kClickReleaseWaitMs)) {
            return false;
        }
        pressInputEnd_ = clock_.LastInputTime();
        return true;
    }
    std::vector<std::uint16_t> pressKeys;
    pressKeys.push_back(static_cast<std::uint16_t>(settings_.HotkeyKey & 0xFF));
    if ((settings_.HotkeyModifier & hooklib::kModifierCtrl) != 0) pressKeys.push_back(kVkControl);
    if ((settings_.HotkeyModifier & hooklib::kModifierAlt) != 0) pressKeys.push_back(kVkMenu);
    if (std::any_of(pressKeys.begin(), pressKeys.end(),
                    [this](std::uint16_t key) { return key != 0 && keys_.IsKeyDownNow(key); })) {
        return false;
    }
    pressInputEnd_ = clock_.LastInputTime();
    return true;
}

}  // namespace hushpane
