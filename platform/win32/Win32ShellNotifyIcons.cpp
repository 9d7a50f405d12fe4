#include "platform/win32/Win32ShellNotifyIcons.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/win32/GuidText.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/NotifyIconSize.h"
#include "platform/win32/SystemFunction.h"

namespace hushpane::win32 {

Win32ShellNotifyIcons::Win32ShellNotifyIcons()
    : dataSize_(NotifyIconDataSizeForRunningShell()),
      getRect_(SystemFunction<GetRectFunction>(L"shell32.dll", "Shell_NotifyIconGetRect")) {}

NOTIFYICONDATAW Win32ShellNotifyIcons::Naming(const ShellDrawnIcon& icon) const {
    NOTIFYICONDATAW data{};
    data.cbSize = dataSize_;
    data.hWnd = ToHwnd(icon.window);
    data.uID = icon.uid;
    if (!icon.guid.empty() && GuidFromText(icon.guid, data.guidItem)) data.uFlags = NIF_GUID;
    return data;
}

// A modify that names no field to change changes nothing, and succeeds only for an icon the
// shell holds.
// https://learn.microsoft.com/en-us/windows/win32/api/shellapi/nf-shellapi-shell_notifyiconw
bool Win32ShellNotifyIcons::Holds(const ShellDrawnIcon& icon) {
    NOTIFYICONDATAW data = Naming(icon);
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// Only the hidden bit of the state changes; the icon stays its program's, with its clicks, its
// menu and its later changes.
// https://learn.microsoft.com/en-us/windows/win32/api/shellapi/ns-shellapi-notifyicondataw
// Unlike the toolbar's requests, none is posted as well, and none needs to be: the shell gets
// each as WM_COPYDATA, which can only be sent, and all of them from the worker's thread in turn.
// Its thread takes what is sent to it in the order it came, so a request of an earlier pass,
// even one that ran out of time, is carried out before a later pass's, or never.
// https://learn.microsoft.com/en-us/windows/win32/dataxchg/wm-copydata
bool Win32ShellNotifyIcons::SetHidden(const ShellDrawnIcon& icon, bool hidden) {
    NOTIFYICONDATAW data = Naming(icon);
    data.uFlags |= NIF_STATE;
    data.dwStateMask = NIS_HIDDEN;
    data.dwState = hidden ? NIS_HIDDEN : 0;
    return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

// The shell has a rectangle only for an icon it displays: one hidden, or in the hidden-icons
// menu, has none. Wine answers E_NOTIMPL, and systems before 7 lack the call: neither can tell.
std::optional<bool> Win32ShellNotifyIcons::IsDisplayed(const ShellDrawnIcon& icon) {
    if (getRect_ == nullptr) return std::nullopt;
    const NOTIFYICONDATAW data = Naming(icon);
    NOTIFYICONIDENTIFIER identifier{};
    identifier.cbSize = sizeof(identifier);
    identifier.hWnd = data.hWnd;
    identifier.uID = data.uID;
    if ((data.uFlags & NIF_GUID) != 0) identifier.guidItem = data.guidItem;
    RECT rect{};
    const HRESULT result = getRect_(&identifier, &rect);
    if (result == E_NOTIMPL) return std::nullopt;
    return SUCCEEDED(result);
}

}  // namespace hushpane::win32
