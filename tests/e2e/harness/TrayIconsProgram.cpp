/*
 * Runs a helper program that owns two notification icons and looks after the registry entries
 * belonging to them. Readiness needs both windows and both entries; clicks are then queried from
 * the top-level window by message. The destructor ends the process before it deletes the entries,
 * so that nothing can write them back.
 */
#include "harness/TrayIconsProgram.h"

#include "harness/Paths.h"
#include "harness/WindowQueries.h"
#include "platform/win32/Owners.h"
#include "programs/TrayIconsFacts.h"

namespace hushpane::e2e {
namespace {

using win32::UniqueRegistryKey;

constexpr milliseconds kCloseTimeout{5000};
// The program answers at once; longer than this, and it is not going to.
constexpr UINT kAnswerTimeoutMs = 5000;

std::wstring EntryPath(const std::wstring& name) {
    return std::wstring(trayicons::kNotifyIconSettingsKey) + L"\\" + name;
}

std::wstring CommandLine() {
    return L"\"" + (OwnFolder() / trayicons::kProgramFile).wstring() + L"\"";
}

}  // namespace

bool NotifyIconEntryExists(const std::wstring& name) {
    HKEY opened = nullptr;
    const bool exists = RegOpenKeyExW(HKEY_CURRENT_USER, EntryPath(name).c_str(), 0,
                                      KEY_QUERY_VALUE, &opened) == ERROR_SUCCESS;
    // Takes over the handle so that it is closed on return; the result was settled before that.
    const UniqueRegistryKey key(opened);
    return exists;
}

bool RemoveNotifyIconEntry(const std::wstring& name) {
    const LSTATUS status = RegDeleteKeyW(HKEY_CURRENT_USER, EntryPath(name).c_str());
    // An entry that was already missing counts as removed, so cleaning up twice, or before the
    // program wrote anything, still succeeds.
    return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

TrayIconsProgram::TrayIconsProgram() : process_(CommandLine()) {}

TrayIconsProgram::~TrayIconsProgram() {
    // Closed while both its windows are there, it takes its icons away at once.
    if (process_.IsRunning() && PostMessageW(window(), WM_CLOSE, 0, 0)) {
        // Waits only if the close request was posted; Terminate afterwards deals with a program
        // that did not leave in time.
        process_.WaitForExit(kCloseTimeout);
    }
    // Ended before its entries go: one still starting up would write them again.
    process_.Terminate();
    RemoveNotifyIconEntry(trayicons::kWindowIconSettings);
    RemoveNotifyIconEntry(trayicons::kMessageWindowIconSettings);
}

bool TrayIconsProgram::WaitUntilReady(milliseconds timeout) const {
    // Looks everything up anew on each pass, since windows and entries appear one by one while the
    // program starts.
    return WaitUntil(
        [this] {
            return window() != nullptr && messageWindow() != nullptr &&
                   NotifyIconEntryExists(trayicons::kWindowIconSettings) &&
                   NotifyIconEntryExists(trayicons::kMessageWindowIconSettings);
        },
        timeout);
}

HWND TrayIconsProgram::window() const {
    return FindTopLevelWindow(process_.id(), trayicons::kWindowClass);
}

// Message-only windows are children of HWND_MESSAGE and are not listed among top-level ones. Other
// processes may have windows of the same class, so the walk resumes after each one until the owner
// matches.
HWND TrayIconsProgram::messageWindow() const {
    for (HWND window =
             FindWindowExW(HWND_MESSAGE, nullptr, trayicons::kMessageWindowClass, nullptr);
         window != nullptr;
         window = FindWindowExW(HWND_MESSAGE, window, trayicons::kMessageWindowClass, nullptr)) {
        if (ProcessOf(window) == process_.id()) return window;
    }
    return nullptr;
}

LRESULT TrayIconsProgram::Clicks(UINT iconId) const {
    DWORD_PTR clicks = 0;
    // iconId travels as the WPARAM and the count comes back as the message's result; a zero return
    // means there was no answer, which is kept apart from a count of 0 by returning -1.
    if (SendMessageTimeoutW(window(), trayicons::kQueryClicks, iconId, 0, SMTO_ABORTIFHUNG,
                            kAnswerTimeoutMs, &clicks) == 0) {
        return -1;
    }
    return static_cast<LRESULT>(clicks);
}

}  // namespace hushpane::e2e
