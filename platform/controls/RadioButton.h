#pragma once

#include <vector>

#include "platform/controls/Control.h"

namespace hushpane::controls {

class RadioButton;

// Radio buttons of which at most one is checked.
class RadioGroup {
  public:
    void Add(RadioButton& button) { buttons_.push_back(&button); }
    void UncheckOthers(const RadioButton& checked);

  private:
    std::vector<RadioButton*> buttons_;
};

// A radio button: checking it, by code or by the user, raises its click event only when it
// was unchecked, and unchecks its siblings without theirs. Unchecking raises nothing.
class RadioButton : public Control {
  public:
    RadioButton(FocusScope& scope, RadioGroup& group, bool enabled = true, bool checked = false);

    bool Checked() const override { return checked_; }
    void SetChecked(bool checked);
    // The user clicked it: a click on a checked button changes nothing.
    void UserClick() override { SetChecked(true); }

    std::function<void()> OnClick;

  private:
    friend class RadioGroup;
    void UncheckSilently();

    RadioGroup& group_;
    bool checked_;
};

}  // namespace hushpane::controls
