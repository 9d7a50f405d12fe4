#include "hiding/TrayHider.h"

#include <memory>
#include <optional>
#include <string>

#include "hiding/HandleText.h"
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
    if (windows_.GetWindowProcessId(state_.TrayToolbarWnd) == 0) {
        boxes_.ShowMessage(kTrayProcessIdUnknownText, caption_);
        return;
    }
    // Held to the end of the pass: what it reserved in the shell goes when it does.
    const std::unique_ptr<NotificationAreaPass> pass = area_.BeginPass(TrayWindows());
    const std::vector<std::int32_t> toHide = ListButtonsToHide(*pass);
    FindChevron();
    recordBeforeHiding_();
    for (const std::int32_t command : toHide) pass->SetButtonHidden(command, true);
    // A shell we cannot reach keeps its buttons, but the chevron and layout steps harm nothing.
    if (state_.TrayChevronWnd != kNoWindow) {
        windows_.ShowWindow(state_.TrayChevronWnd, ShowCommand::Hide);
    }
    pass->RelayOut();
}

std::vector<std::int32_t> TrayHider::ListButtonsToHide(NotificationAreaPass& pass) {
    std::vector<std::int32_t> toHide;
    // A pass the shell cuts short keeps what it has listed: those go, and come back.
    for (const TrayButton& button : pass.ListButtons()) {
        // A button its own program hid is not ours to show again later; one the shell would
        // not tell us about is left alone too.
        if (button.hidden) continue;
        if (IsSparedTrayText(button.text)) continue;
        // Listed whatever the toolbar answers, so the show pass asks for it back either way.
        state_.HiddenTrayButtons.push_back(std::to_string(button.command));
        toHide.push_back(button.command);
    }
    return toHide;
}

void TrayHider::FindChevron() {
    // Looked up afresh on every pass, so a chevron the shell made or remade since start-up is
    // the one hidden.
    state_.TrayChevronWnd = area_.FindChevron();
    state_.TrayChevronHidden = state_.TrayChevronWnd != kNoWindow;
}

void TrayHider::ShowTrayButtons() {
    const std::unique_ptr<NotificationAreaPass> pass = area_.BeginPass(TrayWindows());
    for (const std::string& entry : state_.HiddenTrayButtons) {
        // Only our own texts are listed, so one that is no identifier cannot occur; passing it
        // over keeps a stray entry from showing button 0.
        const std::optional<std::int32_t> command = TrayCommandFromText(entry);
        if (!command) continue;
        pass->SetButtonHidden(*command, false);
    }
    if (state_.TrayChevronWnd != kNoWindow) {
        windows_.ShowWindow(state_.TrayChevronWnd, ShowCommand::Show);
    }
    state_.TrayChevronHidden = false;
    pass->RelayOut();
    state_.HiddenTrayButtons.clear();
}

void TrayHider::ShowLeftoverButtons(std::uint32_t shellProcessId,
                                    const std::vector<std::int32_t>& commands) {
    if (commands.empty() || state_.TrayToolbarWnd == kNoWindow) return;
    // A restarted shell gave its buttons new identifiers, so the old ones could name others.
    if (windows_.GetWindowProcessId(state_.TrayToolbarWnd) != shellProcessId) return;
    const std::unique_ptr<NotificationAreaPass> pass = area_.BeginPass(TrayWindows());
    for (const std::int32_t command : commands) {
        if (!pass->IsButtonHidden(command).value_or(false)) continue;
        pass->SetButtonHidden(command, false);
    }
    pass->RelayOut();
}

NotificationAreaWindows TrayHider::TrayWindows() const {
    return {state_.TaskbarWnd, state_.TrayToolbarWnd};
}

}  // namespace hushpane
