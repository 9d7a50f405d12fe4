#include "app/win32/MainWindowHost.h"

#include "app/Texts.h"
#include "app/win32/Resources.h"
#include "platform/HookProtocol.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/LowerProgramMessages.h"
#include "platform/win32/RunningCopy.h"
#include "platform/win32/Utf.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/controls/Dpi.h"

namespace hushpane::win32 {
namespace {

constexpr UINT kTrayCallbackMessage = WM_APP + 1;
// The first activation is handled once the activation itself has finished.
constexpr UINT kFirstActivationMessage = WM_APP + 2;
// Far from the identifiers of the window's controls.
constexpr UINT kMenuRestore = 0xE001;
constexpr UINT kMenuExit = 0xE002;
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

QueuedMessage ToQueuedMessage(const MSG& msg) {
    return QueuedMessage{FromHwnd(msg.hwnd), msg.message, msg.wParam, msg.lParam, msg.time};
}

}  // namespace

MainWindowHost::~MainWindowHost() {
    trayIcon_.Remove();
    // Here rather than in the base, so that its controls go with it as they do at a close.
    if (Window()) DestroyWindow(Window());
}

WindowHandle MainWindowHost::CreateMainWindow(TForm1& form) {
    form_ = &form;
    icon_.reset(static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(IDI_HUSHPANE), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    const controls::WindowLayout layout = form.Layout();
    // The layout's client size, at the resolution the window is made for.
    const UINT dpi = ScreenDpi();
    RECT frame{0, 0, ScaleToDpi(layout.clientWidth, dpi), ScaleToDpi(layout.clientHeight, dpi)};
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    Create({kMainWindowClass, instance_, COLOR_BTNFACE, icon_.get()}, Widen(layout.caption).c_str(),
           {0, kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
            frame.bottom - frame.top});
    // The shell's messages and a second start's, which a run as administrator would not get.
    for (const UINT message : {Win32NotificationIcon::TaskbarCreatedMessage(), kTrayCallbackMessage,
                               ShowAskedMessage()}) {
        LetThroughFromLowerPrograms(Window(), message);
    }
    // The icon first: it is what the user waits for at start, and the pages' controls take
    // longer to make than everything before them.
    trayIcon_.Attach(Window(), kTrayCallbackMessage, icon_.get(), texts::kTrayHint);
    form.ShowTrayIcon();
    controls_ = std::make_unique<WindowRealisation>(Window(), instance_, layout);
    return FromHwnd(Window());
}

void MainWindowHost::ShowMainWindow() {
    // Showing the window shows its selected page first, then activates it.
    ShowWindow(Window(), SW_SHOWNORMAL);
    UpdateWindow(Window());
    SetForegroundWindow(Window());
}

void MainWindowHost::RunMessageLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // The form sees every message first, and none ends there: a press too is dispatched.
        form_->ApplicationEvents1Message(ToQueuedMessage(msg));
        if (controls_ && controls_->TranslateNavigationKey(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool MainWindowHost::AskRunningCopyToShow() {
    return win32::AskRunningCopyToShow();
}

LRESULT MainWindowHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && !activatedOnce_) {
        activatedOnce_ = true;
        PostMessageW(Window(), kFirstActivationMessage, 0, 0);
    }
    if (LRESULT result = 0;
        controls_ && controls_->HandleMessage(message, wParam, lParam, result)) {
        return result;
    }
    switch (message) {
        case kFirstActivationMessage:
            form_->FormActivate();
            return 0;
        case WM_SYSCOMMAND:
            if ((wParam & 0xFFF0) == SC_MINIMIZE) {
                MinimizeToTray();
                return 0;
            }
            if ((wParam & 0xFFF0) == SC_RESTORE && !IsWindowVisible(Window())) {
                Restore();
                return 0;
            }
            break;
        case kTrayCallbackMessage:
            HandleTrayEvent(LOWORD(lParam));
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kMenuRestore) Restore();
            if (LOWORD(wParam) == kMenuExit) PostMessageW(Window(), WM_CLOSE, 0, 0);
            return 0;
        case WM_CLOSE:
            if (!form_->FormClose()) return 0;
            trayIcon_.Remove();
            DestroyWindow(Window());
            return 0;
        case WM_QUERYENDSESSION:
            form_->FormQueryEndSession();
            return TRUE;
        case WM_ENDSESSION:
            // The session ends without a close: the page showing is saved as a close would.
            if (wParam) form_->FormEndSession();
            return 0;
        case WM_DESTROY:
            controls_.reset();
            PostQuitMessage(0);
            return 0;
        case hooklib::kHookNotifyMessage:
        case hooklib::kHookButtonMessage:
        case hooklib::kHookKeyUpMessage:
        case kShowAskedMessage:
            // Our own message boxes run their own loop, which dispatches the library's
            // notifications here; they must reach the message event as in our loop. Those
            // dispatched by a loop of Windows itself (a menu, a dialog) are ignored.
            if (Win32MessageBoxes::IsOwnBoxOpen()) {
                MSG msg{Window(), message, wParam, lParam, static_cast<DWORD>(GetMessageTime()),
                        {}};
                form_->ApplicationEvents1Message(ToQueuedMessage(msg));
            }
            return 0;
        default:
            if (message == ShowAskedMessage()) return form_->ShowAskedBySecondStart() ? 1 : 0;
            if (message == Win32NotificationIcon::TaskbarCreatedMessage()) {
                form_->TaskbarCreated();
                return 0;
            }
            break;
    }
    return MessageWindow::HandleMessage(message, wParam, lParam);
}

void MainWindowHost::HandleTrayEvent(UINT mouseEvent) {
    switch (mouseEvent) {
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDBLCLK:
        case WM_MBUTTONDBLCLK:
            Restore();
            break;
        case WM_RBUTTONUP:
            ShowTrayMenu();
            break;
        default:
            break;
    }
}

void MainWindowHost::MinimizeToTray() {
    // Minimized and hidden: no taskbar button, only the notification-area icon remains.
    ShowWindow(Window(), SW_MINIMIZE);
    ShowWindow(Window(), SW_HIDE);
}

void MainWindowHost::Restore() {
    ShowWindow(Window(), IsIconic(Window()) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(Window());
}

void MainWindowHost::ShowTrayMenu() {
    const UniqueMenu menu(CreatePopupMenu());
    AppendMenuW(menu.get(), MF_STRING, kMenuRestore, Widen(texts::kMenuRestore).c_str());
    AppendMenuW(menu.get(), MF_STRING, kMenuExit, Widen(texts::kMenuExit).c_str());
    POINT cursor;
    GetCursorPos(&cursor);
    // Without this the menu would not close when the user clicks elsewhere; the posted message
    // after it lets the menu open again next time.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-trackpopupmenu
    SetForegroundWindow(Window());
    TrackPopupMenu(menu.get(), TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, Window(), nullptr);
    PostMessageW(Window(), WM_NULL, 0, 0);
}

}  // namespace hushpane::win32
