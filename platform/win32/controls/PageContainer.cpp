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

}  // namespace

PageContainer::PageContainer(HWND parent, HINSTANCE instance, const RECT& bounds,
                             ControlMessageSink& sink)
    : sink_(&sink) {
    // Created hidden; the page control shows the selected page. Not clipping its children: a
    // group box draws only its frame, so the page paints the inside or the page shown before
    // would show through.
    Create({kPageClass, instance, COLOR_BTNFACE}, L"",
           {WS_EX_CONTROLPARENT, WS_CHILD | WS_CLIPSIBLINGS, bounds.left, bounds.top,
            bounds.right - bounds.left, bounds.bottom - bounds.top, parent});
}

LRESULT PageContainer::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (LRESULT result = 0; sink_ && IsControlNotification(message) &&
                            sink_->HandleMessage(message, wParam, lParam, result)) {
        return result;
    }
    return MessageWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace hushpane::win32
