#pragma once

#include <functional>
#include <string>

namespace hushpane {

// The text of a single-line edit box, in the ANSI code page. Setting a text different from
// the current one raises OnChange, as the window framework does for a text set by code.
class TextBox {
  public:
    virtual ~TextBox() = default;

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) {
        if (text == text_) return;
        text_ = text;
        TextSetByCode();
        if (OnChange) OnChange();
    }

    std::function<void()> OnChange;

  protected:
    // Lets a real edit box show a text set by code.
    virtual void TextSetByCode() {}
    // The user changed the text in the real edit box.
    void TextTypedByUser(const std::string& text) {
        if (text == text_) return;
        text_ = text;
        if (OnChange) OnChange();
    }

  private:
    std::string text_;
};

}  // namespace hushpane
