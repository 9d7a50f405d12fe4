#include "platform/win32/controls/ControlWindows.h"

#include <commctrl.h>

namespace hushpane::win32 {
namespace {

using controls::ControlKind;

struct WindowKind {
    const wchar_t* windowClass;
    DWORD style;
    DWORD extendedStyle;
};

// Every control clips its overlapping siblings: a group box lies under the controls drawn on it.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

bool WindowKindOf(ControlKind kind, WindowKind& windowKind) {
    switch (kind) {
        case ControlKind::PageControl:
            windowKind = {WC_TABCONTROLW, TCS_BUTTONS | TCS_FLATBUTTONS | TCS_MULTILINE, 0};
            return true;
        case ControlKind::GroupBox:
            windowKind = {WC_BUTTONW, BS_GROUPBOX, 0};
            return true;
        case ControlKind::CheckBox:
            windowKind = {WC_BUTTONW, BS_AUTOCHECKBOX, 0};
            return true;
        case ControlKind::RadioButton:
            // Not automatic: whether a click checks it is the model's decision.
            windowKind = {WC_BUTTONW, BS_RADIOBUTTON, 0};
            return true;
        case ControlKind::Edit:
            windowKind = {WC_EDITW, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
            return true;
        case ControlKind::ReadOnlyEdit:
            windowKind = {WC_EDITW, ES_AUTOHSCROLL | ES_READONLY, WS_EX_CLIENTEDGE};
            return true;
        case ControlKind::Button:
            windowKind = {WC_BUTTONW, BS_PUSHBUTTON, 0};
            return true;
        case ControlKind::Label:
            // The window framework's labels keep to one line and cut what does not fit.
            windowKind = {WC_STATICW, SS_LEFTNOWORDWRAP, 0};
            return true;
        case ControlKind::Memo:
            // Lines wrap at the right edge, so there is no horizontal scrolling.
            windowKind = {WC_EDITW, ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL,
                          WS_EX_CLIENTEDGE};
            return true;
        case ControlKind::Page:
            return false;
    }
    return false;
}

}  // namespace

HWND CreateControlWindow(ControlKind kind, HWND parent, HINSTANCE instance, int id,
                         const RECT& bounds, const std::wstring& text, SiblingStyle sibling) {
    WindowKind windowKind{};
    if (!WindowKindOf(kind, windowKind)) return nullptr;
    DWORD style = kChildStyle | windowKind.style;
    if (sibling.tabStop) style |= WS_TABSTOP;
    if (sibling.startsGroup) style |= WS_GROUP;
    if (!sibling.enabled) style |= WS_DISABLED;
    return CreateWindowExW(windowKind.extendedStyle, windowKind.windowClass, text.c_str(), style,
                           bounds.left, bounds.top, bounds.right - bounds.left,
                           bounds.bottom - bounds.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

}  // namespace hushpane::win32
