#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "platform/NotificationIcon.h"

namespace hushpane::win32 {

// The program's icon in the notification area, through Shell_NotifyIconW. The shell knows an
// icon by the window and identifier it was added with, so the one record made by Attach serves
// the add, every modify and the delete.
// https://learn.microsoft.com/en-us/windows/win32/api/shellapi/nf-shellapi-shell_notifyiconw
//
// Add and Modify run on the worker's thread, Remove on the user-interface thread at the close,
// which may come while an add is still under way if the close's wait for the worker ran out.
class Win32NotificationIcon : public NotificationIcon {
  public:
    Win32NotificationIcon();
    ~Win32NotificationIcon() override;
    Win32NotificationIcon(const Win32NotificationIcon&) = delete;
    Win32NotificationIcon& operator=(const Win32NotificationIcon&) = delete;

    // Before the first Add: the window that gets the icon's mouse messages, and what it shows.
    void Attach(HWND owner, UINT callbackMessage, HICON icon, const std::string& hint);

    // Both do nothing once the icon has been removed, and say no.
    bool Add() override;
    bool Modify() override;
    // Takes the icon away for good, at the close; on the calling thread. An add or modify under
    // way is waited for, so that the shell has the delete after it.
    void Remove();

    // The shell broadcasts this message after it has (re)started, its icons all gone.
    // https://learn.microsoft.com/en-us/windows/win32/shell/taskbar#taskbar-creation-notification
    static UINT TaskbarCreatedMessage();

  private:
    // A request to the shell, unless the icon has been removed.
    bool Request(DWORD message);

    // Held around every use of data_ and removed_, the shell's calls included.
    CRITICAL_SECTION lock_;
    NOTIFYICONDATAW data_{};
    bool removed_ = false;
};

}  // namespace hushpane::win32
