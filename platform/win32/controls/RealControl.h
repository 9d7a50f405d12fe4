#pragma once

#include <windows.h>

#include "platform/controls/Control.h"
#include "platform/controls/Layout.h"

namespace hushpane::win32 {

// One window the realisation created, and the model control it stands for, if any. It shows
// every change the model makes (the model's view) and hands what the user does to the model.
// It owns the window: the window is destroyed with it, unless its parent took it along first.
class RealControl : public controls::ControlView {
  public:
    // model and focus may be null: a label, a group box, a page has no behaviour of its own.
    RealControl(HWND window, controls::ControlKind kind, controls::Control* model,
                controls::FocusScope* focus);
    ~RealControl() override;
    RealControl(const RealControl&) = delete;
    RealControl& operator=(const RealControl&) = delete;

    // Null once the window is destroyed.
    HWND Window() const { return window_; }
    controls::ControlKind Kind() const { return kind_; }

    // A WM_COMMAND notification code the control sent its parent.
    void Notify(UINT code);

    void ShowEnabled(bool enabled) override;
    void ShowChecked(bool checked) override;
    void ShowText(const std::string& ansiText) override;
    void TakeFocus() override;

  private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    void BeforeDefault(UINT message, WPARAM wParam, LPARAM lParam);
    // The tab control was pressed at the point in lParam, in its client area.
    void ClickTab(LPARAM lParam);

    HWND window_;
    controls::ControlKind kind_;
    controls::Control* model_;
    controls::FocusScope* focus_;
};

}  // namespace hushpane::win32
