#include "platform/win32/MessageWindow.h"

namespace hushpane::win32 {
namespace {

void RegisterOnce(const MessageWindowClass& windowClass, WNDPROC procedure) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    if (GetClassInfoExW(windowClass.instance, windowClass.name, &existing)) return;
    WNDCLASSEXW registered{};
    registered.cbSize = sizeof(registered);
    registered.lpfnWndProc = procedure;
    registered.hInstance = windowClass.instance;
    registered.hIcon = windowClass.icon;
    registered.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    registered.hbrBackground =
        reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(windowClass.background + 1));
    registered.lpszClassName = windowClass.name;
    RegisterClassExW(&registered);
}

}  // namespace

MessageWindow::~MessageWindow() {
    // Destroyed from here, the window's last messages reach only this class's default handling:
    // whatever derives from it is gone by now.
    if (window_) DestroyWindow(window_);
    // Whether the window went just now or was destroyed from outside before, it is gone. While
    // other windows of the class are still there, Windows refuses to unregister it; that is
    // harmless and ignored on purpose: the object of the last of them to go unregisters it.
    if (!className_.empty()) UnregisterClassW(className_.c_str(), classInstance_);
}

HWND MessageWindow::Create(const MessageWindowClass& windowClass, const wchar_t* title,
                           const WindowShape& shape) {
    RegisterOnce(windowClass, Procedure);
    className_ = windowClass.name;
    classInstance_ = windowClass.instance;
    return CreateWindowExW(shape.exStyle, windowClass.name, title, shape.style, shape.x, shape.y,
                           shape.width, shape.height, shape.parent, nullptr, windowClass.instance,
                           this);
}

LRESULT MessageWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK MessageWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<MessageWindow*>(
            reinterpret_cast<const CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    const LRESULT result = self->HandleMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->window_ = nullptr;
    }
    return result;
}

}  // namespace hushpane::win32
