#include "platform/win32/controls/RealControl.h"

#include <commctrl.h>

#include "platform/win32/Utf.h"
#include "platform/win32/controls/AnsiText.h"

namespace hushpane::win32 {
namespace {

constexpr UINT_PTR kSubclassId = 1;

}  // namespace

using controls::ControlKind;

RealControl::RealControl(HWND window, ControlKind kind, controls::Control* model,
                         controls::FocusScope* focus)
    : window_(window), kind_(kind), model_(model), focus_(focus) {
    SetWindowSubclass(window_, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    if (model_) model_->AttachView(this);
}

RealControl::~RealControl() {
    if (model_) model_->AttachView(nullptr);
    if (!window_) return;
    RemoveWindowSubclass(window_, SubclassProc, kSubclassId);
    DestroyWindow(window_);
}

void RealControl::Notify(UINT code) {
    if (!model_) return;
    switch (kind_) {
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:  // not automatic: the model decides what a click checks
        case ControlKind::Button:
            if (code == BN_CLICKED) model_->UserClick();
            return;
        case ControlKind::Edit:
        case ControlKind::ReadOnlyEdit:
            // Also sent for a text the model set itself; the model then finds it unchanged.
            if (code == EN_CHANGE) model_->UserTyped(AnsiWindowText(window_));
            return;
        default:
            return;
    }
}

void RealControl::ShowEnabled(bool enabled) {
    if (window_) EnableWindow(window_, enabled);
}

void RealControl::ShowChecked(bool checked) {
    // A radio button also becomes the Tab key's stop in its group when checked, and stops being
    // one when unchecked: the button control does that itself.
    if (window_) SendMessageW(window_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void RealControl::ShowText(const std::string& ansiText) {
    if (window_) SetWindowTextW(window_, WidenAnsi(ansiText).c_str());
}

void RealControl::TakeFocus() {
    if (window_) SetFocus(window_);
}

void RealControl::BeforeDefault(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!model_) return;
    switch (message) {
        case WM_SETFOCUS:
            if (focus_) focus_->FocusMovedTo(*model_);
            return;
        case WM_LBUTTONDOWN:
            if (kind_ == ControlKind::PageControl) ClickTab(lParam);
            return;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            // The system variants carry the keys pressed with Alt held.
            model_->UserKeyDown(static_cast<std::uint16_t>(wParam));
            return;
        case WM_KEYUP:
        case WM_SYSKEYUP:
            model_->UserKeyUp(static_cast<std::uint16_t>(wParam));
            return;
        default:
            return;
    }
}

void RealControl::ClickTab(LPARAM lParam) {
    TCHITTESTINFO hit{};
    hit.pt = POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    const int index = TabCtrl_HitTest(window_, &hit);
    if (index < 0) return;
    // The real focus moves first, as the tab control's own click would move it, so that the
    // exit handler's message box hands the focus back to the tab control when it closes; the
    // model then finds the focus already here. The tab control's own handling of the click
    // afterwards finds the page selected and changes nothing.
    SetFocus(window_);
    model_->UserClickTab(static_cast<std::size_t>(index));
}

LRESULT CALLBACK RealControl::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
    auto* control = reinterpret_cast<RealControl*>(self);
    if (message == WM_NCDESTROY) {
        // The parent is taking the window along; from now on the view shows nothing.
        RemoveWindowSubclass(window, SubclassProc, kSubclassId);
        control->window_ = nullptr;
        return DefSubclassProc(window, message, wParam, lParam);
    }
    // The model hears of the key or the focus first, then the control handles it as usual.
    control->BeforeDefault(message, wParam, lParam);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace hushpane::win32
