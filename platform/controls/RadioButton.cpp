#include "platform/controls/RadioButton.h"

namespace hushpane::controls {

void RadioGroup::UncheckOthers(const RadioButton& checked) {
    for (RadioButton* button : buttons_) {
        if (button != &checked) button->UncheckSilently();
    }
}

RadioButton::RadioButton(FocusScope& scope, RadioGroup& group, bool enabled, bool checked)
    : Control(scope, enabled), group_(group), checked_(checked) {
    group_.Add(*this);
}

void RadioButton::SetChecked(bool checked) {
    if (!checked) {
        UncheckSilently();
        return;
    }
    if (checked_) return;
    group_.UncheckOthers(*this);
    checked_ = true;
    if (view()) view()->ShowChecked(true);
    if (OnClick) OnClick();
}

void RadioButton::UncheckSilently() {
    if (!checked_) return;
    checked_ = false;
    if (view()) view()->ShowChecked(false);
}

}  // namespace hushpane::controls
