#include "hiding/TrayHider.h"

#include <memory>
#include <optional>
#include <string>

#include "hiding/SparedTrayTexts.h"

namespace hushpane {

void TrayHider::FindTrayWindows() {
    const NotificationAreaWindows found = area_.FindWindows();
    taskbar_ = found.taskbar;
    toolbar_ = found.toolbar;
}

void TrayHider::HideTrayButtons(ClearedScreen& screen) {
    // The shell may have restarted since start-up, taking the toolbar we found with it.
    if (!windows_.IsWindow(toolbar_)) FindTrayWindows();
    // A taskbar without the classic notification area (drawn by the shell itself, as on
    // Windows 11 or under Wine) has nothing of this kind to empty: that is no error to report
    // in the middle of a cleared screen.
    if (toolbar_ == kNoWindow) return;
    // Shown from this thread: the box must count as one of ours, so that the key that closes it
    // is not taken for a press.
    const std::uint32_t shellProcessId = windows_.GetWindowProcessId(toolbar_);
    if (shellProcessId == 0) {
        boxes_.ShowMessage(kTrayProcessIdUnknownText, caption_);
        return;
    }
    // The buttons' identifiers are the shell's own: the record names the process they belong to.
    screen.trayShellProcessId = shellProcessId;
    jobs_.Run<Listing>(
        [&area = area_, &windows = windows_, tray = TrayWindows()] {
            Listing listing;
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
            return listing;
        },
        [this, screenId = screen.id](const Listing& listing) { HideListed(screenId, listing); });
}

void TrayHider::HideListed(std::uint32_t screenId, const Listing& listing) {
    ClearedScreen* screen = screens_.Find(screenId);
    // Its show came before the listing: that screen is on its way back, and nothing goes.
    if (screen == nullptr || screen->showing) return;
    const std::vector<std::int32_t> toHide = ChooseButtonsToHide(listing.buttons);
    screen->trayButtons.insert(screen->trayButtons.end(), toHide.begin(), toHide.end());
    if (listing.chevron != kNoWindow) screen->trayChevron = RecordWindow(windows_, listing.chevron);
    if (toHide.empty() && listing.chevron == kNoWindow) return;
    recordChanged_();
    RunChangingPass(
        [&windows = windows_, toHide, chevron = listing.chevron](NotificationAreaPass& pass) {
            for (const std::int32_t command : toHide) pass.SetButtonHidden(command, true);
            // A shell we cannot reach keeps its buttons, but the chevron and layout steps harm
            // nothing.
            if (chevron != kNoWindow) windows.ShowWindow(chevron, ShowCommand::Hide);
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
        toHide.push_back(button.command);
    }
    return toHide;
}

void TrayHider::ShowTrayButtons(ClearedScreen& screen) {
    if (screen.trayButtons.empty() && !screen.trayChevron) {
        recordChanged_();
        return;
    }
    RunChangingPass(
        [&windows = windows_, toShow = screen.trayButtons,
         chevron = screen.trayChevron](NotificationAreaPass& pass) {
            for (const std::int32_t command : toShow) pass.SetButtonHidden(command, false);
            // A shell restarted meanwhile may have given its handle to another window.
            if (chevron && IsSameWindow(windows, *chevron)) {
                windows.ShowWindow(chevron->handle, ShowCommand::ShowNoActivate);
            }
        },
        [this, screenId = screen.id] {
            if (ClearedScreen* shown = screens_.Find(screenId)) {
                shown->trayButtons.clear();
                shown->trayChevron.reset();
            }
            // Nothing of that screen is hidden there any more: the record can say so.
            recordChanged_();
        });
}

void TrayHider::ShowLeftoverButtons(std::uint32_t shellProcessId,
                                    const std::vector<std::int32_t>& commands,
                                    std::function<void()> done) {
    // A restarted shell gave its buttons new identifiers, so the old ones could name others.
    if (commands.empty() || toolbar_ == kNoWindow ||
        windows_.GetWindowProcessId(toolbar_) != shellProcessId) {
        done();
        return;
    }
    RunChangingPass(
        [commands](NotificationAreaPass& pass) {
            for (const std::int32_t command : commands) {
                if (!pass.IsButtonHidden(command).value_or(false)) continue;
                pass.SetButtonHidden(command, false);
            }
        },
        std::move(done));
}

void TrayHider::RunChangingPass(std::function<void(NotificationAreaPass&)> changes,
                                std::function<void()> done) {
    // The work holds its own copy of all it needs, and the adapters, which outlive the worker.
    jobs_.Run(
        [&area = area_, tray = TrayWindows(), changes = std::move(changes)] {
            const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(tray);
            changes(*pass);
            pass->RelayOut();
        },
        std::move(done));
}

}  // namespace hushpane
