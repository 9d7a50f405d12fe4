#include "platform/win32/Win32NotificationIcon.h"

#include <cstddef>

#include "platform/win32/ExclusiveLock.h"
#include "platform/win32/NotifyIconSize.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {

// The tip is the last field the icon fills in: it must lie within the size XP's shell takes.
static_assert(offsetof(NOTIFYICONDATAW, szTip) + sizeof(NOTIFYICONDATAW::szTip) <=
              NOTIFYICONDATAW_V2_SIZE);

Win32NotificationIcon::Win32NotificationIcon() {
    InitializeCriticalSection(&lock_);
}

Win32NotificationIcon::~Win32NotificationIcon() {
    DeleteCriticalSection(&lock_);
}

void Win32NotificationIcon::Attach(HWND owner, UINT callbackMessage, HICON icon,
                                   const std::string& hint) {
    const ExclusiveLock hold(lock_);
    data_.cbSize = NotifyIconDataSizeForRunningShell();
    data_.hWnd = owner;
    data_.uID = 1;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon;
    lstrcpynW(data_.szTip, Widen(hint).c_str(), ARRAYSIZE(data_.szTip));
}

bool Win32NotificationIcon::Add() {
    return Request(NIM_ADD);
}

bool Win32NotificationIcon::Modify() {
    return Request(NIM_MODIFY);
}

bool Win32NotificationIcon::Request(DWORD message) {
    const ExclusiveLock hold(lock_);
    // An add after the delete would leave an icon whose window has gone: it stays in the
    // notification area until the pointer passes over it.
    if (removed_) return false;
    return Shell_NotifyIconW(message, &data_) != FALSE;
}

void Win32NotificationIcon::Remove() {
    const ExclusiveLock hold(lock_);
    if (removed_) return;
    removed_ = true;
    // Never attached, never added.
    if (data_.hWnd) Shell_NotifyIconW(NIM_DELETE, &data_);
}

UINT Win32NotificationIcon::TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

}  // namespace hushpane::win32
