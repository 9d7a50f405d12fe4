#include "platform/win32/Win32NotificationIcon.h"

#include <cstddef>

#include "platform/win32/NotifyIconSize.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {

// The tip is the last field the icon fills in: it must lie within the size XP's shell takes.
static_assert(offsetof(NOTIFYICONDATAW, szTip) + sizeof(NOTIFYICONDATAW::szTip) <=
              NOTIFYICONDATAW_V2_SIZE);

void Win32NotificationIcon::Attach(HWND owner, UINT callbackMessage, HICON icon,
                                   const std::string& hint) {
    data_.cbSize = NotifyIconDataSizeForRunningShell();
    data_.hWnd = owner;
    data_.uID = 1;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon;
    lstrcpynW(data_.szTip, Widen(hint).c_str(), ARRAYSIZE(data_.szTip));
}

bool Win32NotificationIcon::Add() {
    return Shell_NotifyIconW(NIM_ADD, &data_) != FALSE;
}

bool Win32NotificationIcon::Modify() {
    return Shell_NotifyIconW(NIM_MODIFY, &data_) != FALSE;
}

void Win32NotificationIcon::Remove() {
    if (!data_.hWnd) return;
    Shell_NotifyIconW(NIM_DELETE, &data_);
    data_.hWnd = nullptr;
}

UINT Win32NotificationIcon::TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

}  // namespace hushpane::win32
