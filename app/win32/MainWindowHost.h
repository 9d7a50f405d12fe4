#pragma once

#include <windows.h>

#include <memory>

#include "app/Project1.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"
#include "platform/win32/Win32NotificationIcon.h"
#include "platform/win32/controls/WindowRealisation.h"

namespace hushpane::win32 {

// The real main window around TForm1: creates it, sits in the notification area, runs the
// program's message loop and routes window events to the form's handlers.
class MainWindowHost : public ApplicationHost, private MessageWindow {
  public:
    MainWindowHost(HINSTANCE instance, Win32NotificationIcon& trayIcon)
        : instance_(instance), trayIcon_(trayIcon) {}
    ~MainWindowHost() override;
    MainWindowHost(const MainWindowHost&) = delete;
    MainWindowHost& operator=(const MainWindowHost&) = delete;

    WindowHandle CreateMainWindow(TForm1& form) override;
    void ShowMainWindow() override;
    void RunMessageLoop() override;
    bool AskRunningCopyToShow() override;

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void HandleTrayEvent(UINT mouseEvent);
    void MinimizeToTray();
    void Restore();
    void ShowTrayMenu();

    HINSTANCE instance_;
    UniqueIcon icon_;
    TForm1* form_ = nullptr;
    std::unique_ptr<WindowRealisation> controls_;
    Win32NotificationIcon& trayIcon_;
    bool activatedOnce_ = false;
};

}  // namespace hushpane::win32
