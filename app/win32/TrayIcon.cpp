#include "app/win32/TrayIcon.h"

#include "platform/win32/Utf.h"

namespace hushpane::win32 {

TrayIcon::TrayIcon(HWND owner, UINT callbackMessage, HICON icon, const std::string& hint) {
    data_.cbSize = sizeof(data_);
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
