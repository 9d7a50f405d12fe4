#include "platform/controls/Control.h"

namespace hushpane::controls {

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (view_) view_->ShowEnabled(enabled);
}

bool Control::Focused() const {
    return scope_.Focused() == this;
}

void Control::SetFocus() {
    // The model moves first, so the handlers see the same order with or without a window;
    // the real window's own focus notification then finds the focus already here.
    scope_.FocusMovedTo(*this);
    if (view_) view_->TakeFocus();
}

void FocusScope::FocusMovedTo(Control& control) {
    if (&control == focused_) return;
    Control* left = focused_;
    focused_ = &control;
    if (left && left->OnExit) left->OnExit();
}

}  // namespace hushpane::controls
