#include "hiding/TrayHider.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "hiding/SparedTrayTexts.h"

namespace hushpane {
namespace {

// After a shell restart its programs add their icons again as they each get the news: the
// notification area is emptied at once, then each second for a few more.
constexpr int kHideAgainPasses = 6;
constexpr std::uint32_t kHideAgainIntervalMs = 1000;

// Asks back each icon whose window is still the one it was hidden from.
void ShowIconsAgain(WindowManager& windows, NotificationAreaPass& pass,
                    const std::vector<RecordedTrayIcon>& icons) {
    for (const RecordedTrayIcon& icon : icons) {
        if (MayShowAgain(windows, icon)) pass.SetIconHidden(icon.Icon(), false);
    }
}

}  // namespace

void TrayHider::FindTrayWindows() {
    const NotificationAreaWindows found = area_.FindWindows();
    taskbar_ = found.taskbar;
    toolbar_ = found.toolbar;
}

void TrayHider::HideTrayButtons(ClearedScreen& screen) {
    ListAndHide(screen, false);
}

void TrayHider::ListAndHide(ClearedScreen& screen, bool lookingAgain) {
    // The shell may have restarted since start-up, taking the toolbar we found with it.
    if (!windows_.IsWindow(toolbar_)) FindTrayWindows();
    // No taskbar, no shell to hold any icon.
    if (taskbar_ == kNoWindow) return;
    if (toolbar_ != kNoWindow) {
        // Shown from this thread: the box must count as one of ours, so that the key that closes
        // it is not taken for a press.
        const std::uint32_t shellProcessId = windows_.GetWindowProcessId(toolbar_);
        if (shellProcessId == 0) {
            boxes_.ShowMessage(kTrayProcessIdUnknownText, caption_);
            return;
        }
        // The buttons' identifiers are the shell's own: the record names the process they belong
        // to.
        screen.trayShellProcessId = shellProcessId;
    }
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
        [this, screenId = screen.id, lookingAgain](const Listing& listing) {
            HideListed(screenId, listing, lookingAgain);
        });
}

void TrayHider::HideListed(std::uint32_t screenId, const Listing& listing, bool lookingAgain) {
    ClearedScreen* screen = screens_.Find(screenId);
    // Its show came before the listing: that screen is on its way back, and nothing goes.
    if (screen == nullptr || screen->showing) return;
    std::vector<std::int32_t> commands;
    std::vector<ShellDrawnIcon> icons;
    // A listing after a shell restart finds again what the screen holds already: it goes again,
    // and is named once.
    bool recordGrows = false;
    for (const TrayButton& button : ChooseButtonsToHide(listing.buttons)) {
        if (button.icon) {
            icons.push_back(*button.icon);
            const RecordedTrayIcon recorded = RecordTrayIcon(windows_, *button.icon);
            if (std::find(screen->trayIcons.begin(), screen->trayIcons.end(), recorded) ==
                screen->trayIcons.end()) {
                screen->trayIcons.push_back(recorded);
                recordGrows = true;
            }
            continue;
        }
        commands.push_back(button.command);
        if (std::find(screen->trayButtons.begin(), screen->trayButtons.end(), button.command) ==
            screen->trayButtons.end()) {
            screen->trayButtons.push_back(button.command);
            recordGrows = true;
        }
    }
    if (listing.chevron != kNoWindow) {
        screen->trayChevron = RecordWindow(windows_, listing.chevron);
        recordGrows = true;
    }
    if (commands.empty() && icons.empty() && listing.chevron == kNoWindow) return;
    if (recordGrows) recordChanged_();
    RunChangingPass(
        [&windows = windows_, commands, icons,
         chevron = listing.chevron](NotificationAreaPass& pass) {
            for (const std::int32_t command : commands) pass.SetButtonHidden(command, true);
            RefusedIcons refused;
            for (const ShellDrawnIcon& icon : icons) {
                if (!pass.SetIconHidden(icon, true)) refused.push_back(icon);
            }
            // A shell we cannot reach keeps its buttons, but the chevron and layout steps harm
            // nothing.
            if (chevron != kNoWindow) windows.ShowWindow(chevron, ShowCommand::Hide);
            return refused;
        },
        [this, screenId, lookingAgain](const RefusedIcons& refused) {
            IconsRefused(screenId, refused, lookingAgain);
        });
}

void TrayHider::IconsRefused(std::uint32_t screenId, const RefusedIcons& refused,
                             bool lookingAgain) {
    ClearedScreen* screen = screens_.Find(screenId);
    if (refused.empty() || screen == nullptr) return;
    // Gone meanwhile, or never the shell's to hide (another program's GUID): nothing of it is
    // ours to bring back.
    std::erase_if(screen->trayIcons, [&](const RecordedTrayIcon& recorded) {
        return std::any_of(refused.begin(), refused.end(), [&](const ShellDrawnIcon& icon) {
            return icon.NamesSameIcon(recorded.Icon());
        });
    });
    // The window that held an icon last time may have let it go while another of its program's
    // took it up: the icon is searched for once more, unless the screen is on its way back.
    const bool lookAgain = !lookingAgain && !screen->showing;
    // A screen on its way back may end with the record.
    recordChanged_();
    if (lookAgain) ListAndHide(*screen, true);
}

std::vector<TrayButton> TrayHider::ChooseButtonsToHide(const std::vector<TrayButton>& buttons) {
    std::vector<TrayButton> toHide;
    // A pass the shell cuts short keeps what it has listed: those go, and come back.
    for (const TrayButton& button : buttons) {
        // A button its own program hid is not ours to show again later; one the shell would
        // not tell us about is left alone too.
        if (button.hidden) continue;
        if (IsSparedTrayText(button.text)) continue;
        // Listed whatever the shell answers, so the show pass asks for it back either way.
        toHide.push_back(button);
    }
    return toHide;
}

void TrayHider::ShowTrayButtons(ClearedScreen& screen) {
    if (screen.trayButtons.empty() && screen.trayIcons.empty() && !screen.trayChevron) {
        recordChanged_();
        return;
    }
    RunChangingPass(
        [&windows = windows_, tray = TrayWindows(), shellProcessId = screen.trayShellProcessId,
         toShow = screen.trayButtons, icons = screen.trayIcons,
         chevron = screen.trayChevron](NotificationAreaPass& pass) {
            // A restarted shell gave its buttons new identifiers, so the old ones could name
            // others.
            if (!toShow.empty() && windows.GetWindowProcessId(tray.toolbar) == shellProcessId) {
                for (const std::int32_t command : toShow) pass.SetButtonHidden(command, false);
            }
            ShowIconsAgain(windows, pass, icons);
            // A shell restarted meanwhile may have given its handle to another window.
            if (chevron && IsSameWindow(windows, *chevron)) {
                windows.ShowWindow(chevron->handle, ShowCommand::ShowNoActivate);
            }
            return RefusedIcons{};
        },
        [this, screenId = screen.id](const RefusedIcons&) {
            if (ClearedScreen* shown = screens_.Find(screenId)) {
                shown->trayButtons.clear();
                shown->trayIcons.clear();
                shown->trayChevron.reset();
            }
            // Nothing of that screen is hidden there any more: the record can say so.
            recordChanged_();
        });
}

void TrayHider::ShowLeftoverButtons(std::uint32_t shellProcessId,
                                    const std::vector<std::int32_t>& commands,
                                    const std::vector<RecordedTrayIcon>& icons,
                                    std::function<void()> done) {
    // A restarted shell gave its buttons new identifiers, so the old ones could name others.
    const bool sameShell =
        toolbar_ != kNoWindow && windows_.GetWindowProcessId(toolbar_) == shellProcessId;
    const std::vector<std::int32_t> toShow = sameShell ? commands : std::vector<std::int32_t>{};
    if (toShow.empty() && icons.empty()) {
        done();
        return;
    }
    RunChangingPass(
        [&windows = windows_, toShow, icons](NotificationAreaPass& pass) {
            for (const std::int32_t command : toShow) {
                if (!pass.IsButtonHidden(command).value_or(false)) continue;
                pass.SetButtonHidden(command, false);
            }
            ShowIconsAgain(windows, pass, icons);
            return RefusedIcons{};
        },
        [done = std::move(done)](const RefusedIcons&) { done(); });
}

void TrayHider::ShellRestarted() {
    const WindowHandle oldToolbar = toolbar_;
    FindTrayWindows();
    ClearedScreen* screen = screens_.Cleared();
    if (screen == nullptr) return;
    // The old toolbar's identifiers mean nothing to a new one, whatever process owns it: its
    // buttons went with it, and the new toolbar's are listed afresh.
    bool dropped = false;
    if (!screen->trayButtons.empty() && toolbar_ != oldToolbar) {
        screen->trayButtons.clear();
        dropped = true;
    }
    if (screen->trayChevron && !IsSameWindow(windows_, *screen->trayChevron)) {
        screen->trayChevron.reset();
        dropped = true;
    }
    if (dropped) recordChanged_();
    hideAgainScreenId_ = screen->id;
    hideAgainPassesLeft_ = kHideAgainPasses;
    hideAgainTicker_->Start(kHideAgainIntervalMs, [this] { HideAgain(); });
    HideAgain();
}

void TrayHider::HideAgain() {
    ClearedScreen* screen = screens_.Find(hideAgainScreenId_);
    if (screen == nullptr || screen->showing || hideAgainPassesLeft_ == 0) {
        hideAgainTicker_->Stop();
        return;
    }
    --hideAgainPassesLeft_;
    HideTrayButtons(*screen);
}

void TrayHider::RunChangingPass(std::function<RefusedIcons(NotificationAreaPass&)> changes,
                                std::function<void(const RefusedIcons&)> done) {
    // The work holds its own copy of all it needs, and the adapters, which outlive the worker.
    jobs_.Run<RefusedIcons>(
        [&area = area_, tray = TrayWindows(), changes = std::move(changes)] {
            const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(tray);
            RefusedIcons refused = changes(*pass);
            pass->RelayOut();
            return refused;
        },
        std::move(done));
}

}  // namespace hushpane
