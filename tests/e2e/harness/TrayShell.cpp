#include "harness/TrayShell.h"

#include <commctrl.h>

#include <cstdint>
#include <optional>
#include <string>

#include "../../tray_shell/TrayShellFacts.h"
#include "harness/Paths.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

// The taskbar the program under test finds, as Shell_NotifyIcon does: the first in Z order.
HWND NamedTaskbar() {
    return FindWindowW(L"Shell_TrayWnd", nullptr);
}

// Far below the shortest busy period a test asks for, so the shell is found busy well before
// that period ends.
constexpr UINT kAnswerWithinMs = 50;

// WM_NULL asks for nothing, so the outcome shows only whether the window's thread handled a
// message within 50 ms.
bool Answers(HWND window) {
    DWORD_PTR result = 0;
    return SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerWithinMs, &result) !=
           0;
}

// The constructor and AnswerIconAdds send the enumerator's number to the other process, so these
// values must stay equal to the constants that process uses.
static_assert(static_cast<unsigned>(TrayShell::IconAnswer::Take) == trayshell::kTakeIcons);
static_assert(static_cast<unsigned>(TrayShell::IconAnswer::Refuse) == trayshell::kRefuseIcons);
static_assert(static_cast<unsigned>(TrayShell::IconAnswer::TakeButSayNo) ==
              trayshell::kTakeIconsButSayNo);

std::wstring ProgramCommand(const std::wstring& options) {
    return L"\"" + (OwnFolder() / trayshell::kProgramFile).wstring() + L"\" " + options;
}

}  // namespace

TrayShell::TrayShell(IconAnswer answer)
    : process_(ProgramCommand(trayshell::kIconAnswerOption +
                              std::to_wstring(static_cast<unsigned>(answer)))) {}

// The shape is kept only as pager_, because WaitUntilReady must know whether a toolbar is to be
// expected at all.
TrayShell::TrayShell(const Shape& shape)
    : process_(
          ProgramCommand(std::wstring(shape.chevronHidden ? trayshell::kChevronHiddenOption : L"") +
                         L" " + (shape.pager ? L"" : trayshell::kNoPagerOption))),
      pager_(shape.pager) {}

bool TrayShell::WaitUntilReady(milliseconds timeout) {
    return WaitUntil(
        [this] {
            taskbar_ = NamedTaskbar();
            // Another process's taskbar may still be first in Z order; the private messages below
            // must not go to it, so the wait goes on until ours is found.
            if (taskbar_ == nullptr || ProcessOf(taskbar_) != process_.id()) return false;
            if (SendMessageW(taskbar_, trayshell::kQueryReady, 0, 0) != 1) return false;
            const HWND notify = FindWindowExW(taskbar_, nullptr, L"TrayNotifyWnd", nullptr);
            chevron_ = FindWindowExW(notify, nullptr, L"Button", nullptr);
            if (chevron_ == nullptr) return false;
            // Without a pager the chevron is the last window to wait for, and toolbar_ stays null.
            if (!pager_) return true;
            const HWND pager = FindWindowExW(notify, nullptr, L"SysPager", nullptr);
            toolbar_ = FindWindowExW(pager, nullptr, TOOLBARCLASSNAMEW, nullptr);
            return toolbar_ != nullptr;
        },
        timeout);
}

// Checks the causes in the order they rule each other out: never started, already ended, then
// running but hidden behind another taskbar. What is left is that its windows are incomplete.
std::string TrayShell::WhyNotReady() const {
    if (!process_.started()) {
        return "tray_shell.exe did not start: CreateProcess error " +
               std::to_string(process_.startError());
    }
    // A zero timeout only asks whether the process has ended, without waiting for it.
    if (const std::optional<DWORD> exitCode = process_.WaitForExit(milliseconds{0})) {
        return "tray_shell.exe ended with exit code " + std::to_string(*exitCode);
    }
    const DWORD owner = ProcessOf(NamedTaskbar());
    if (owner != process_.id()) {
        return "FindWindow names the Shell_TrayWnd of process " + std::to_string(owner) +
               ", not tray_shell.exe's (" + std::to_string(process_.id()) + ")";
    }
    return "tray_shell.exe runs, but its windows are not all up";
}

// Goes through the button table rather than the toolbar itself, so the result has the table's
// order, which tests can compare with a fixed list.
std::vector<int> TrayShell::HiddenButtons() const {
    std::vector<int> hidden;
    for (const trayshell::Button& button : trayshell::kButtons) {
        // Windows answers with the button's TBSTATE_HIDDEN bit, so anything but 0 counts.
        if (SendMessageW(toolbar_, TB_ISBUTTONHIDDEN, button.command, 0) != 0) {
            hidden.push_back(button.command);
        }
    }
    return hidden;
}

bool TrayShell::ChevronVisible() const {
    return IsWindowVisible(chevron_);
}

bool TrayShell::KeepBusy(milliseconds period) const {
    // Posted because a sent message would hold this thread until the busy period was over.
    if (!PostMessageW(taskbar_, trayshell::kKeepBusy, static_cast<WPARAM>(period.count()), 0)) {
        return false;
    }
    // The posted request takes effect only when the shell's thread reaches it, so the first probes
    // may still be answered; the wait ends at the first one that is not.
    return WaitUntil([this] { return !Answers(taskbar_); });
}

bool TrayShell::AnswerIconAdds(IconAnswer answer) const {
    return SendMessageW(taskbar_, trayshell::kSetIconAnswer, static_cast<WPARAM>(answer), 0) == 0;
}

// The handle is cut to its low 32 bits: 0xFFFFFFFF80010203 is sent as 0x80010203.
LRESULT TrayShell::IconsOf(HWND window) const {
    // Window handles are 32-bit values even in 64-bit processes.
    return SendMessageW(taskbar_, trayshell::kQueryIconsOf,
                        static_cast<WPARAM>(reinterpret_cast<std::uintptr_t>(window) & 0xFFFFFFFF),
                        0);
}

LRESULT TrayShell::IconAdds() const {
    return SendMessageW(taskbar_, trayshell::kQueryIconAdds, 0, 0);
}

LRESULT TrayShell::Relayouts() const {
    return SendMessageW(taskbar_, trayshell::kQueryRelayouts, 0, 0);
}

LoneToolbar::LoneToolbar() : process_(ProgramCommand(trayshell::kLoneToolbarOption)) {}

bool LoneToolbar::WaitUntilReady(milliseconds timeout) {
    return WaitUntil(
        [this] {
            toolbar_ = FindTopLevelWindow(process_.id(), TOOLBARCLASSNAMEW);
            // The toolbar window can exist before its buttons do, so the full count is required as
            // well; otherwise HiddenButtons could ask about commands not yet added.
            return toolbar_ != nullptr && IsWindowVisible(toolbar_) &&
                   SendMessageW(toolbar_, TB_BUTTONCOUNT, 0, 0) == trayshell::kLoneToolbarButtons;
        },
        timeout);
}

std::vector<int> LoneToolbar::HiddenButtons() const {
    std::vector<int> hidden;
    for (int i = 0; i < trayshell::kLoneToolbarButtons; ++i) {
        // The plain buttons have consecutive commands, so the index is simply added to the first
        // one.
        const int command = trayshell::kFirstPlainCommand + i;
        if (SendMessageW(toolbar_, TB_ISBUTTONHIDDEN, command, 0) != 0) hidden.push_back(command);
    }
    return hidden;
}

}  // namespace hushpane::e2e
