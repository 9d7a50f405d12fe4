#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace hushpane::controls {

class FocusScope;

// What the real window shows of a control. The Win32 side attaches one to each control and
// mirrors every change made by code; in the native tests no view is attached.
class ControlView {
  public:
    virtual ~ControlView() = default;

    virtual void ShowEnabled(bool /*enabled*/) {}
    virtual void ShowChecked(bool /*checked*/) {}
    virtual void ShowText(const std::string& /*ansiText*/) {}
    virtual void TakeFocus() {}
};

// A control of the window, with the window framework's rules for enabling and focus: the
// handlers run against these rules whether or not a real window stands behind them.
class Control {
  public:
    explicit Control(FocusScope& scope, bool enabled = true) : scope_(scope), enabled_(enabled) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Focused() const;
    // Moves the keyboard focus here, raising OnExit of the control that had it.
    void SetFocus();

    // The focus moved from this control to another control of the window.
    std::function<void()> OnExit;

    // What the user did in the real control. Each kind of control takes up what it knows and
    // raises its events; the rest cannot happen to it and is ignored.
    virtual void UserClick() {}
    virtual void UserTyped(const std::string& /*ansiText*/) {}
    virtual void UserKeyDown(std::uint16_t /*key*/) {}
    virtual void UserKeyUp(std::uint16_t /*key*/) {}
    virtual void UserClickTab(std::size_t /*index*/) {}

    // What the real control starts with: the checked state, and the text for the controls
    // whose text is their own (in the ANSI code page) rather than the designer's caption.
    virtual bool Checked() const { return false; }
    virtual std::optional<std::string> OwnAnsiText() const { return std::nullopt; }

    void AttachView(ControlView* view) { view_ = view; }

  protected:
    ControlView* view() const { return view_; }

  private:
    FocusScope& scope_;
    bool enabled_;
    ControlView* view_ = nullptr;
};

// Which control of the window has the keyboard focus. Like the framework's active control, it
// stays put while the focus is outside the window (a message box, another program), so the
// next move to another control still raises OnExit of the one that had it.
class FocusScope {
  public:
    Control* Focused() const { return focused_; }
    // The focus is now on control; raises OnExit of the control that had it, if another.
    void FocusMovedTo(Control& control);

  private:
    Control* focused_ = nullptr;
};

}  // namespace hushpane::controls
