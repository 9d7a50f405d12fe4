#pragma once

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <string>

namespace hushpane::win32 {

// The program's icon in the notification area. It re-adds itself when the shell restarts
// and removes itself when destroyed.
class TrayIcon {
  public:
    TrayIcon(HWND owner, UINT callbackMessage, HICON icon, const std::string& hint);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // The shell broadcasts this message after it has (re)started.
    static UINT TaskbarCreatedMessage();
    void Add();

  private:
    NOTIFYICONDATAW data_{};
};

}  // namespace hushpane::win32
