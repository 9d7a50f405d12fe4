#pragma once

#include <string>
#include <vector>

#include "platform/controls/Control.h"
#include "platform/controls/PageControl.h"

namespace hushpane::controls {

enum class ControlKind {
    PageControl,  // tabs drawn as flat buttons, wrapping to several rows
    Page,         // one page of the page control; its caption is the tab's
    GroupBox,
    CheckBox,
    RadioButton,   // model: a RadioButton
    Edit,          // model: an Edit
    ReadOnlyEdit,  // model: an Edit the user cannot type into
    Button,        // model: a Button
    Label,
    Memo,  // read-only, several lines, vertical scroll bar
};

// Pixels at 96 dots per inch, within the parent's client area.
struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

// One control of a window as its designer placed it.
struct ControlLayout {
    ControlKind kind;
    const char* name;
    // The page or group box it lies on; nullptr for the window itself.
    const char* parent;
    // UTF-8; for a memo, its lines joined by "\r\n".
    std::string caption;
    Bounds bounds;
    // Order of the keyboard's Tab key among the controls of the same parent; -1: no tab stop.
    int tabOrder;
    // The control's behaviour; nullptr for the controls that have none.
    Control* model;
};

// A whole window: its client size, its controls, and the models the window itself drives.
struct WindowLayout {
    const char* caption;
    int clientWidth;
    int clientHeight;
    std::vector<ControlLayout> controls;
    PageControl* pages;
    FocusScope* focus;
};

}  // namespace hushpane::controls
