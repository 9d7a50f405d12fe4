#include "hiding/TrayHider.h"

#include <memory>
#include <optional>
#include <string>

#include "hiding/HandleText.h"
#include "hiding/SparedTrayTexts.h"
#include "hiding/ToolbarMessages.h"
#include "hiding/TrayButtonText.h"
#include "platform/WindowMessages.h"

namespace hushpane {
namespace {

// Command identifiers travel in wParam sign-extended, as the int they are; the toolbar reads
// back only the low 32 bits.
std::uintptr_t CommandParameter(std::int32_t command) {
    return static_cast<std::uintptr_t>(static_cast<std::intptr_t>(command));
}

}  // namespace

void TrayHider::FindTrayWindows() {
    WindowHandle window = windows_.FindTopLevelWindow(kTaskbarClass);
    state_.TaskbarWnd = window;
    window = windows_.FindChildWindow(window, kTrayNotifyClass);
    window = windows_.FindChildWindow(window, kSysPagerClass);
    state_.TrayToolbarWnd = windows_.FindChildWindow(window, kToolbarClass);
}

void TrayHider::HideTrayButtons() {
    // The shell may have restarted since start-up, taking the toolbar we found with it.
    if (!windows_.IsWindow(state_.TrayToolbarWnd)) FindTrayWindows();
    // A taskbar without the classic notification area (drawn by the shell itself, as on
    // Windows 11 or under Wine) has nothing of this kind to empty: that is no error to report
    // in the middle of a cleared screen.
    if (state_.TrayToolbarWnd == kNoWindow) return;
    const std::uint32_t processId = windows_.GetWindowProcessId(state_.TrayToolbarWnd);
    if (processId == 0) {
        boxes_.ShowMessage(kTrayProcessIdUnknownText, caption_);
        return;
    }
    ShellMessenger shell(windows_);
    std::vector<std::int32_t> toHide;
    // Held to the end of the pass; the buffer reserved in it goes when it does.
    const std::unique_ptr<RemoteProcess> process = processes_.Open(processId);
    if (process) toHide = ListButtonsToHide(shell, *process);
    FindChevron();
    recordBeforeHiding_();
    for (const std::int32_t command : toHide) {
        shell.Tell(state_.TrayToolbarWnd, tb::kHideButton, CommandParameter(command), tb::kHide);
    }
    // A shell we cannot reach keeps its buttons, but the chevron and layout steps harm nothing.
    if (state_.TrayChevronWnd != kNoWindow) {
        windows_.ShowWindow(state_.TrayChevronWnd, ShowCommand::Hide);
    }
    RelayoutTaskbar(shell);
}

std::vector<std::int32_t> TrayHider::ListButtonsToHide(ShellMessenger& shell,
                                                       RemoteProcess& process) {
    std::vector<std::int32_t> toHide;
    const bool shellIs64Bit = process.Is64Bit();
    // Our 32-bit lParam cannot carry an address in a 64-bit shell, and a cut-off address would
    // have the toolbar write somewhere that is not our buffer.
    if (shellIs64Bit && !processes_.SelfIs64Bit()) return toHide;
    const TrayButtonLayout& layout = TrayButtonLayoutFor(shellIs64Bit);
    // The toolbar copies each record into memory of its own process, so the buffer lives there.
    const std::uint64_t recordBuffer = process.Reserve(layout.size);
    if (recordBuffer == 0) return toHide;
    const std::intptr_t count =
        shell.Ask(state_.TrayToolbarWnd, tb::kButtonCount, 0, 0).value_or(0);
    // A pass the shell cuts short keeps what it has listed: those go, and come back.
    for (std::intptr_t index = 0; index < count && shell.shellAnswering(); ++index) {
        ListButton(shell, process, layout, recordBuffer, index, toHide);
    }
    return toHide;
}

void TrayHider::ListButton(ShellMessenger& shell, RemoteProcess& process,
                           const TrayButtonLayout& layout, std::uint64_t recordBuffer,
                           std::intptr_t index, std::vector<std::int32_t>& toHide) {
    const auto recordParameter = static_cast<std::intptr_t>(recordBuffer);
    const std::optional<std::intptr_t> copied = shell.Ask(
        state_.TrayToolbarWnd, tb::kGetButton, static_cast<std::uintptr_t>(index), recordParameter);
    if (!copied) {
        // The shell still has the request and may write the record into the buffer whenever
        // it wakes up: that memory must stay its own.
        process.LeaveReservedMemory();
        return;
    }
    if (*copied == 0) return;
    const std::optional<TrayButtonRecord> record =
        ReadTrayButtonRecord(process, recordBuffer, layout);
    if (!record) return;
    // A button its own program hid is not ours to show again later; one the shell would not
    // tell us about is left alone too.
    const std::optional<std::intptr_t> hidden =
        shell.Ask(state_.TrayToolbarWnd, tb::kIsButtonHidden, CommandParameter(record->command), 0);
    if (hidden.value_or(1) != 0) return;
    const std::u16string text = ReadTrayButtonText(process, record->textAddress);
    if (IsSparedTrayText(codePage_.AnsiFromUtf16(text))) return;
    // Listed whatever the toolbar answers, so the show pass asks for it back either way.
    state_.HiddenTrayButtons.push_back(std::to_string(record->command));
    toHide.push_back(record->command);
}

void TrayHider::FindChevron() {
    // Looked up afresh on every pass, so a chevron the shell made or remade since start-up is
    // the one hidden.
    WindowHandle window = windows_.FindTopLevelWindow(kTaskbarClass);
    window = windows_.FindChildWindow(window, kTrayNotifyClass);
    state_.TrayChevronWnd = windows_.FindChildWindow(window, kChevronClass);
    state_.TrayChevronHidden = state_.TrayChevronWnd != kNoWindow;
}

void TrayHider::ShowTrayButtons() {
    ShellMessenger shell(windows_);
    for (const std::string& entry : state_.HiddenTrayButtons) {
        // Only our own texts are listed, so one that is no identifier cannot occur; passing it
        // over keeps a stray entry from showing button 0.
        const std::optional<std::int32_t> command = TrayCommandFromText(entry);
        if (!command) continue;
        shell.Tell(state_.TrayToolbarWnd, tb::kHideButton, CommandParameter(*command), tb::kShow);
    }
    if (state_.TrayChevronWnd != kNoWindow) {
        windows_.ShowWindow(state_.TrayChevronWnd, ShowCommand::Show);
    }
    state_.TrayChevronHidden = false;
    RelayoutTaskbar(shell);
    state_.HiddenTrayButtons.clear();
}

void TrayHider::ShowLeftoverButtons(std::uint32_t shellProcessId,
                                    const std::vector<std::int32_t>& commands) {
    if (commands.empty() || state_.TrayToolbarWnd == kNoWindow) return;
    // A restarted shell gave its buttons new identifiers, so the old ones could name others.
    if (windows_.GetWindowProcessId(state_.TrayToolbarWnd) != shellProcessId) return;
    ShellMessenger shell(windows_);
    for (const std::int32_t command : commands) {
        const std::optional<std::intptr_t> hidden =
            shell.Ask(state_.TrayToolbarWnd, tb::kIsButtonHidden, CommandParameter(command), 0);
        if (hidden.value_or(0) == 0) continue;
        shell.Tell(state_.TrayToolbarWnd, tb::kHideButton, CommandParameter(command), tb::kShow);
    }
    RelayoutTaskbar(shell);
}

void TrayHider::RelayoutTaskbar(ShellMessenger& shell) {
    // The taskbar lays its notification area out again, closing or reopening the gaps.
    if (state_.TaskbarWnd == kNoWindow) return;
    shell.Tell(state_.TaskbarWnd, wm::kSize, wm::kSizeRestored, 0);
}

}  // namespace hushpane
