#include "app/win32/TrayIcon.h"

#include <cstddef>

#include "platform/win32/NotifyIconSize.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {

// The tip is the last field the icon fills in: it must lie within the size XP's shell takes.
static_assert(offsetof(NOTIFYICONDATAW, szTip) + sizeof(NOTIFYICONDATAW::szTip) <=
              NOTIFYICONDATAW_V2_SIZE);

TrayIcon::TrayIcon(HWND owner, UINT callbackMessage, HICON icon, const std::string& hint) {
    data_.cbSize = NotifyIconDataSizeForRunningShell();
    data_.hWnd = owner;
    data_.uID = 1;
    data_.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon;
    lstrcpynW(data_.szTip, Widen(hint).c_str(), ARRAYSIZE(data_.szTip));
    // Clear an icon left by an earlier run of ours that did not end cleanly.
    Shell_NotifyIconW(NIM_DELETE, &data_);
    Add();
}

TrayIcon::~TrayIcon() {
    Shell_NotifyIconW(NIM_DELETE, &data_);
}

UINT TrayIcon::TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

void TrayIcon::Add() {
    Shell_NotifyIconW(NIM_ADD, &data_);
}

}  // namespace hushpane::win32
