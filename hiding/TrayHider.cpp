#include "hiding/TrayHider.h"

#include <charconv>
#include <memory>
#include <optional>
#include <string>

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
    const std::uint32_t processId = windows_.GetWindowProcessId(state_.TrayToolbarWnd);
    if (processId == 0) {
        boxes_.ShowMessage(kTrayProcessIdUnknownText, caption_);
        return;
    }
    // Held to the end of the pass; the buffer reserved in it goes when it does.
    const std::unique_ptr<RemoteProcess> shell = processes_.Open(processId);
    if (shell) HideButtonsOf(*shell);
    // A shell we cannot reach keeps its buttons, but the chevron and layout steps harm nothing.
    HideChevron();
    RelayoutTaskbar();
}

void TrayHider::HideButtonsOf(RemoteProcess& shell) {
    const bool shellIs64Bit = shell.Is64Bit();
    // Our 32-bit lParam cannot carry an address in a 64-bit shell, and a cut-off address would
    // have the toolbar write somewhere that is not our buffer.
    if (shellIs64Bit && !processes_.SelfIs64Bit()) return;
    const TrayButtonLayout& layout = TrayButtonLayoutFor(shellIs64Bit);
    // The toolbar copies each record into memory of its own process, so the buffer lives there.
    const std::uint64_t recordBuffer = shell.Reserve(layout.size);
    if (recordBuffer == 0) return;
    const std::intptr_t count = SendToToolbar(tb::kButtonCount, 0, 0);
    for (std::intptr_t index = 0; index < count; ++index) {
        HideButton(shell, layout, recordBuffer, index);
    }
}

void TrayHider::HideButton(RemoteProcess& shell, const TrayButtonLayout& layout,
                           std::uint64_t recordBuffer, std::intptr_t index) {
    const auto recordParameter = static_cast<std::intptr_t>(recordBuffer);
    if (SendToToolbar(tb::kGetButton, static_cast<std::uintptr_t>(index), recordParameter) == 0) {
        return;
    }
    const std::optional<TrayButtonRecord> record =
        ReadTrayButtonRecord(shell, recordBuffer, layout);
    if (!record) return;
    const std::uintptr_t command = CommandParameter(record->command);
    // A button its own program hid is not ours to show again later.
    if (SendToToolbar(tb::kIsButtonHidden, command, 0) != 0) return;
    const std::u16string text = ReadTrayButtonText(shell, record->textAddress);
    if (IsSparedTrayText(codePage_.AnsiFromUtf16(text))) return;
    // Listed whatever the toolbar answers, so the show pass asks for it back either way.
    state_.HiddenTrayButtons.push_back(std::to_string(record->command));
    SendToToolbar(tb::kHideButton, command, tb::kHide);
}

void TrayHider::HideChevron() {
    // Looked up afresh on every pass, so a chevron the shell made or remade since start-up is
    // the one hidden.
    WindowHandle window = windows_.FindTopLevelWindow(kTaskbarClass);
    window = windows_.FindChildWindow(window, kTrayNotifyClass);
    state_.TrayChevronWnd = windows_.FindChildWindow(window, kChevronClass);
    if (state_.TrayChevronWnd != kNoWindow) {
        windows_.ShowWindow(state_.TrayChevronWnd, ShowCommand::Hide);
    }
}

void TrayHider::ShowTrayButtons() {
    for (const std::string& entry : state_.HiddenTrayButtons) {
        std::int32_t command = 0;
        const char* end = entry.data() + entry.size();
        const auto [stop, error] = std::from_chars(entry.data(), end, command);
        // Only our own texts are listed, so one that is no identifier cannot occur; passing it
        // over keeps a stray entry from showing button 0.
        if (error != std::errc() || stop != end) continue;
        SendToToolbar(tb::kHideButton, CommandParameter(command), tb::kShow);
    }
    if (state_.TrayChevronWnd != kNoWindow) {
        windows_.ShowWindow(state_.TrayChevronWnd, ShowCommand::Show);
    }
    RelayoutTaskbar();
    state_.HiddenTrayButtons.clear();
}

void TrayHider::RelayoutTaskbar() {
    // The taskbar lays its notification area out again, closing or reopening the gaps.
    windows_.SendWindowMessage(state_.TaskbarWnd, wm::kSize, wm::kSizeRestored, 0);
}

std::intptr_t TrayHider::SendToToolbar(std::uint32_t message, std::uintptr_t wParam,
                                       std::intptr_t lParam) {
    return windows_.SendWindowMessage(state_.TrayToolbarWnd, message, wParam, lParam);
}

}  // namespace hushpane
