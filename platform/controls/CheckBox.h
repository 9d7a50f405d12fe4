#pragma once

#include "platform/controls/Control.h"

namespace hushpane::controls {

// A check box: its click event runs when, and only when, its state changes, whether the user
// clicked it or code set it.
class CheckBox : public Control {
  public:
    using Control::Control;

    bool Checked() const override { return checked_; }
    void SetChecked(bool checked);
    // The user clicked it: the state flips.
    void UserClick() override { SetChecked(!checked_); }

    std::function<void()> OnClick;

  private:
    bool checked_ = false;
};

}  // namespace hushpane::controls
