/*
 * Updates the state, then any view, then runs OnClick, which sees both changed.
 */
#include "platform/controls/CheckBox.h"

namespace hushpane::controls {

void CheckBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    if (view()) view()->ShowChecked(checked);
    if (OnClick) OnClick();
}

}  // namespace hushpane::controls
