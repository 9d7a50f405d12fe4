#include "hiding/TrayHider.h"

#include <memory>
#include <optional>
#include <string>

#include "hiding/SparedTrayTexts.h"

namespace hushpane {

void TrayHider::FindTrayWindows() {
    const NotificationAreaWindows found = area_.FindWindows();
    state_.TaskbarWnd = found.taskbar;
    state_.TrayToolbarWnd = found.toolbar;
}

void TrayHider::HideTrayButtons() {
    // The shell may have restarted since start-up, taking the toolbar we found with it.
    if (!windows_.IsWindow(state_.TrayToolbarWnd)) FindTrayWindows();
    // A taskbar without the classic notification area (drawn by the shell itself, as on
    // Windows 11 or under Wine) has nothing of this kind to empty: that is no error to report
    // in the middle of a cleared screen.
    if (state_.TrayToolbarWnd == kNoWindow) return;
    // Shown from this thread: the box must count as one of ours, so that the key that closes it
    // is not taken for a press.
    const std::uint32_t shellProcessId = windows_.GetWindowProcessId(state_.TrayToolbarWnd);
    if (shellProcessId == 0) {
        boxes_.ShowMessage(kTrayProcessIdUnknownText, caption_);
        return;
    }
    // The buttons' identifiers are the shell's own: the record names the process they belong to.
    state_.TrayShellProcessId = shellProcessId;
    Listing& listing = listings_.emplace_back();
    NotificationArea& area = area_;
    WindowManager& windows = windows_;
    const NotificationAreaWindows tray = TrayWindows();
    worker_.Run(
        [&area, &windows, tray, &listing] {
            // The pass, and what it reserved in the shell, ends with the listing.
            const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(tray);
            listing.buttons = pass->ListButtons();
            // Looked up afresh on every hide, so a chevron the shell made or remade since
            // start-up is the one hidden, and in the taskbar whose buttons go. One the shell
            // keeps hidden (it shows every icon) is not ours to show later.
            const WindowHandle chevron = area.FindChevron(tray.taskbar);
            if (chevron != kNoWindow && windows.IsWindowVisible(chevron)) {
                listing.chevron = chevron;
            }
        },
        [this] { HideListed(); });
}

void TrayHider::HideListed() {
    const Listing listing = std::move(listings_.front());
    listings_.pop_front();
    if (!listing.wanted) return;
    const std::vector<std::int32_t> toHide = ChooseButtonsToHide(listing.buttons);
    state_.TrayChevronHidden = listing.chevron != kNoWindow;
    state_.TrayChevron =
        state_.TrayChevronHidden ? RecordWindow(windows_, listing.chevron) : RecordedWindow{};
    if (toHide.empty() && !state_.TrayChevronHidden) return;
    recordChanged_();
    NotificationArea& area = area_;
    WindowManager& windows = windows_;
    const NotificationAreaWindows tray = TrayWindows();
    const WindowHandle chevron = listing.chevron;
    worker_.Run(
        [&area, &windows, tray, toHide, chevron] {
            const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(tray);
            for (const std::int32_t command : toHide) pass->SetButtonHidden(command, true);
            // A shell we cannot reach keeps its buttons, but the chevron and layout steps harm
            // nothing.
            if (chevron != kNoWindow) windows.ShowWindow(chevron, ShowCommand::Hide);
            pass->RelayOut();
        },
        [] {});
}

std::vector<std::int32_t> TrayHider::ChooseButtonsToHide(const std::vector<TrayButton>& buttons) {
    std::vector<std::int32_t> toHide;
    // A pass the shell cuts short keeps what it has listed: those go, and come back.
    for (const TrayButton& button : buttons) {
        // A button its own program hid is not ours to show again later; one the shell would
        // not tell us about is left alone too.
        if (button.hidden) continue;
        if (IsSparedTrayText(button.text)) continue;
        // Listed whatever the toolbar answers, so the show pass asks for it back either way.
        state_.HiddenTrayButtons.push_back(button.command);
        toHide.push_back(button.command);
    }
    return toHide;
}

void TrayHider::ShowTrayButtons() {
    // A listing not back yet hides nothing when it comes: its screen is already back.
    for (Listing& listing : listings_) listing.wanted = false;
    const std::vector<std::int32_t> toShow = state_.HiddenTrayButtons;
    const std::optional<RecordedWindow> chevron =
        state_.TrayChevronHidden ? std::optional(state_.TrayChevron) : std::nullopt;
    if (toShow.empty() && !chevron) {
        recordChanged_();
        return;
    }
    NotificationArea& area = area_;
    WindowManager& windows = windows_;
    const NotificationAreaWindows tray = TrayWindows();
    worker_.Run(
        [&area, &windows, tray, toShow, chevron] {
            const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(tray);
            for (const std::int32_t command : toShow) pass->SetButtonHidden(command, false);
            // A shell restarted meanwhile may have given its handle to another window.
            if (chevron && IsSameWindow(windows, *chevron)) {
                windows.ShowWindow(chevron->handle.Handle(), ShowCommand::Show);
            }
            pass->RelayOut();
        },
        [this, shown = toShow.size()] {
            // A hide given since then lists its buttons after these, so the ones shown are
            // still the first.
            state_.HiddenTrayButtons.erase(
                state_.HiddenTrayButtons.begin(),
                state_.HiddenTrayButtons.begin() +
                    static_cast<std::ptrdiff_t>(std::min(shown, state_.HiddenTrayButtons.size())));
            state_.TrayChevronHidden = false;
            state_.TrayChevron = {};
            // Nothing of ours is hidden there any more: the record can say so.
            recordChanged_();
        });
}

void TrayHider::ShowLeftoverButtons(std::uint32_t shellProcessId,
                                    const std::vector<std::int32_t>& commands,
                                    std::function<void()> done) {
    // A restarted shell gave its buttons new identifiers, so the old ones could name others.
    if (commands.empty() || state_.TrayToolbarWnd == kNoWindow ||
        windows_.GetWindowProcessId(state_.TrayToolbarWnd) != shellProcessId) {
        done();
        return;
    }
    NotificationArea& area = area_;
    const NotificationAreaWindows tray = TrayWindows();
    worker_.Run(
        [&area, tray, commands] {
            const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(tray);
            for (const std::int32_t command : commands) {
                if (!pass->IsButtonHidden(command).value_or(false)) continue;
                pass->SetButtonHidden(command, false);
            }
            pass->RelayOut();
        },
        std::move(done));
}

NotificationAreaWindows TrayHider::TrayWindows() const {
    return {state_.TaskbarWnd, state_.TrayToolbarWnd};
}

}  // namespace hushpane
