#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/controls/Control.h"

namespace hushpane::controls {

// A single-line edit box, its text in the ANSI code page. Setting a text different from the
// current one raises OnChange, as the window framework does for a text set by code. Its key
// events are raised for keys pressed with Alt held too.
class Edit : public Control {
  public:
    using Control::Control;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) {
        if (text == text_) return;
        text_ = text;
        if (view()) view()->ShowText(text_);
        if (OnChange) OnChange();
    }

    // What the user did in the real edit box.
    void UserTyped(const std::string& ansiText) override {
        if (ansiText == text_) return;
        text_ = ansiText;
        if (OnChange) OnChange();
    }
    void UserKeyDown(std::uint16_t key) override {
        if (OnKeyDown) OnKeyDown(key);
    }
    void UserKeyUp(std::uint16_t key) override {
        if (OnKeyUp) OnKeyUp(key);
    }
    std::optional<std::string> OwnAnsiText() const override { return Text(); }

    std::function<void()> OnChange;
    std::function<void(std::uint16_t key)> OnKeyDown;
    std::function<void(std::uint16_t key)> OnKeyUp;

  private:
    std::string text_;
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
