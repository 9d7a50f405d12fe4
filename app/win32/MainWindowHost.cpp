#include "app/win32/MainWindowHost.h"

#include "app/Texts.h"
#include "app/win32/Resources.h"
#include "hiding/ToggleController.h"
#include "platform/win32/Utf.h"
#include "platform/win32/Win32MessageBoxes.h"

namespace hushpane::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"HushpaneMainWindow";
constexpr UINT kTrayCallbackMessage = WM_APP + 1;
// The first activation is handled once the activation itself has finished.
constexpr UINT kFirstActivationMessage = WM_APP + 2;
// Far from the identifiers of the window's controls.
constexpr UINT kMenuRestore = 0xE001;
constexpr UINT kMenuExit = 0xE002;
// The client area at 96 dots per inch.
constexpr int kClientWidth = 372;
constexpr int kClientHeight = 294;
constexpr DWORD kWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

QueuedMessage ToQueuedMessage(const MSG& msg) {
    return QueuedMessage{reinterpret_cast<WindowHandle>(msg.hwnd), msg.message, msg.wParam,
                         msg.lParam};
}

}  // namespace

MainWindowHost::~MainWindowHost() {
    trayIcon_.reset();
    if (window_) DestroyWindow(window_);
    if (icon_) DestroyIcon(icon_);
}

WindowHandle MainWindowHost::CreateMainWindow(TForm1& form) {
    form_ = &form;
    icon_ = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(IDI_HUSHPANE), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE));
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = icon_;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kWindowClass;
    RegisterClassExW(&windowClass);

    const HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    RECT frame{0, 0, MulDiv(kClientWidth, dpi, 96), MulDiv(kClientHeight, dpi, 96)};
    AdjustWindowRectEx(&frame, kWindowStyle, FALSE, 0);
    window_ = CreateWindowExW(0, kWindowClass, Widen(texts::kMainWindowCaption).c_str(),
                              kWindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                              frame.bottom - frame.top, nullptr, nullptr, instance_, this);
    // The icon first: it is what the user waits for at start, and the pages' controls take
    // longer to make than everything before them.
    trayIcon_ = std::make_unique<TrayIcon>(window_, kTrayCallbackMessage, icon_, texts::kTrayHint);
    controls_ = std::make_unique<WindowRealisation>(window_, instance_, form.Layout());
    return reinterpret_cast<WindowHandle>(window_);
}

void MainWindowHost::ShowMainWindow() {
    // Showing the window shows its selected page first, then activates it.
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
    SetForegroundWindow(window_);
}

void MainWindowHost::RunMessageLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        bool handled = false;
        form_->ApplicationEvents1Message(ToQueuedMessage(msg), handled);
        if (handled) continue;
        if (controls_ && controls_->TranslateNavigationKey(msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

LRESULT CALLBACK MainWindowHost::WindowProc(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* host =
            static_cast<MainWindowHost*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        host->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    }
    auto* host = reinterpret_cast<MainWindowHost*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (host) return host->HandleMessage(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT MainWindowHost::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && !activatedOnce_) {
        activatedOnce_ = true;
        PostMessageW(window_, kFirstActivationMessage, 0, 0);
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
            if ((wParam & 0xFFF0) == SC_RESTORE && !IsWindowVisible(window_)) {
                Restore();
                return 0;
            }
            break;
        case kTrayCallbackMessage:
            HandleTrayEvent(LOWORD(lParam));
            return 0;
        case WM_COMMAND:
            if (LOWORD(wParam) == kMenuRestore) Restore();
            if (LOWORD(wParam) == kMenuExit) PostMessageW(window_, WM_CLOSE, 0, 0);
            return 0;
        case WM_CLOSE:
            if (!form_->FormClose()) return 0;
            trayIcon_.reset();
            DestroyWindow(window_);
            return 0;
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            // The session ends without a close: the page showing is saved as a close would.
            if (wParam) form_->FormEndSession();
            return 0;
        case WM_DESTROY:
            controls_.reset();
            window_ = nullptr;
            PostQuitMessage(0);
            return 0;
        case HookNotifyMessage:
            // Our own message boxes run their own loop, which dispatches the library's
            // notifications here; they must reach the message event as in our loop. Those
            // dispatched by a loop of Windows itself (a menu, a dialog) are ignored.
            if (Win32MessageBoxes::IsOwnBoxOpen()) {
                MSG msg{window_, message, wParam, lParam, 0, {}};
                bool handled = false;
                form_->ApplicationEvents1Message(ToQueuedMessage(msg), handled);
            }
            return 0;
        default:
            if (message == TrayIcon::TaskbarCreatedMessage() && trayIcon_) {
                trayIcon_->Add();
                return 0;
            }
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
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
    ShowWindow(window_, SW_MINIMIZE);
    ShowWindow(window_, SW_HIDE);
}

void MainWindowHost::Restore() {
    ShowWindow(window_, IsIconic(window_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(window_);
}

void MainWindowHost::ShowTrayMenu() {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, kMenuRestore, Widen(texts::kMenuRestore).c_str());
    AppendMenuW(menu, MF_STRING, kMenuExit, Widen(texts::kMenuExit).c_str());
    POINT cursor;
    GetCursorPos(&cursor);
    // Without this the menu would not close when the user clicks elsewhere.
    SetForegroundWindow(window_);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, window_, nullptr);
    PostMessageW(window_, WM_NULL, 0, 0);
    DestroyMenu(menu);
}

}  // namespace hushpane::win32
