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
class Win32NotificationIcon : public NotificationIcon {
  public:
    // Before the first Add: the window that gets the icon's mouse messages, and what it shows.
    void Attach(HWND owner, UINT callbackMessage, HICON icon, const std::string& hint);

    bool Add() override;
    bool Modify() override;
    // Takes the icon away, at the close; on the calling thread.
    void Remove();

    // The shell broadcasts this message after it has (re)started, its icons all gone.
    // https://learn.microsoft.com/en-us/windows/win32/shell/taskbar#taskbar-creation-notification
    static UINT TaskbarCreatedMessage();

  private:
    NOTIFYICONDATAW data_{};
};

}  // namespace hushpane::win32
