#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/controls/Control.h"
#include "settings/TextBox.h"

namespace hushpane::controls {

// A single-line edit box. Its key events are raised for keys pressed with Alt held too.
class Edit : public Control, public TextBox {
  public:
    using Control::Control;

    // What the user did in the real edit box.
    void UserTyped(const std::string& ansiText) override { TextTypedByUser(ansiText); }
    void UserKeyDown(std::uint16_t key) override {
        if (OnKeyDown) OnKeyDown(key);
    }
    void UserKeyUp(std::uint16_t key) override {
        if (OnKeyUp) OnKeyUp(key);
    }
    std::optional<std::string> OwnAnsiText() const override { return Text(); }

    std::function<void(std::uint16_t key)> OnKeyDown;
    std::function<void(std::uint16_t key)> OnKeyUp;

  private:
    void TextSetByCode() override {
        if (view()) view()->ShowText(Text());
    }
};

// A push button.
class Button : public Control {
  public:
    using Control::Control;

    void UserClick() override {
        if (OnClick) OnClick();
    }

    std::function<void()> OnClick;
};

}  // namespace hushpane::controls
