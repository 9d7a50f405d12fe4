#pragma once

#include <windows.h>

#include <string>

#include "platform/controls/Layout.h"

namespace hushpane::win32 {

// How a control is placed among its siblings when it is created.
struct SiblingStyle {
    // Reached by the Tab key.
    bool tabStop;
    // Begins a group for the arrow keys; radio buttons in a row share one group.
    bool startsGroup;
    bool enabled;
};

// Creates the real control of one kind of the layout, visible, as a child of parent. Returns
// null for the kinds that are no single control (pages) or when Windows refuses.
HWND CreateControlWindow(controls::ControlKind kind, HWND parent, HINSTANCE instance, int id,
                         const RECT& bounds, const std::wstring& text, SiblingStyle sibling);

}  // namespace hushpane::win32
