#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

#include "platform/NotificationIcon.h"

namespace hushpane::win32 {

// The program's icon in the notification area, through Shell_NotifyIconW.
class Win32NotificationIcon : public NotificationIcon {
  public:
    // Before the first Add: the window that gets the icon's mouse messages, and what it shows.
    void Attach(HWND owner, UINT callbackMessage, HICON icon, const std::string& hint);

    bool Add() override;
    bool Modify() override;
    // Takes the icon away, at the close; on the calling thread.
    void Remove();

    // The shell broadcasts this message after it has (re)started.
    static UINT TaskbarCreatedMessage();

  private:
    NOTIFYICONDATAW data_{};
};

}  // namespace hushpane::win32
