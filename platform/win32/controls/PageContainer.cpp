#include "platform/win32/controls/PageContainer.h"

namespace hushpane::win32 {
namespace {

constexpr wchar_t kPageClass[] = L"HushpanePage";

bool IsControlNotification(UINT message) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORSCROLLBAR:
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK PageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(page, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(creation->lpCreateParams));
    }
    if (IsControlNotification(message)) {
        auto* sink = reinterpret_cast<ControlMessageSink*>(GetWindowLongPtrW(page, GWLP_USERDATA));
        LRESULT result = 0;
        if (sink && sink->HandleMessage(message, wParam, lParam, result)) return result;
    }
    return DefWindowProcW(page, message, wParam, lParam);
}

void RegisterPageClass(HINSTANCE instance) {
    WNDCLASSEXW pageClass{};
    pageClass.cbSize = sizeof(pageClass);
    pageClass.lpfnWndProc = PageProc;
    pageClass.hInstance = instance;
    pageClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    pageClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    pageClass.lpszClassName = kPageClass;
    // A second registration fails harmlessly: the class stays as the first one made it.
    RegisterClassExW(&pageClass);
}

}  // namespace

HWND CreatePageContainer(HWND parent, HINSTANCE instance, const RECT& bounds,
                         ControlMessageSink& sink) {
    RegisterPageClass(instance);
    // Created hidden; the page control shows the selected page. Not clipping its children: a
    // group box draws only its frame, so the page paints the inside or the page shown before
    // would show through.
    return CreateWindowExW(WS_EX_CONTROLPARENT, kPageClass, L"", WS_CHILD | WS_CLIPSIBLINGS,
                           bounds.left, bounds.top, bounds.right - bounds.left,
                           bounds.bottom - bounds.top, parent, nullptr, instance, &sink);
}

void DetachPageContainer(HWND page) {
    SetWindowLongPtrW(page, GWLP_USERDATA, 0);
}

}  // namespace hushpane::win32
