#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "harness/Wait.h"

namespace hushpane::e2e {

// What a user sees of a message box, read from its controls.
struct MessageBoxContents {
    std::wstring caption;
    // The texts of its text controls; a plain box has exactly one.
    std::vector<std::wstring> texts;
    // The ids of its visible buttons (IDOK, IDCANCEL, ...).
    std::vector<int> buttons;
    bool hasIcon = false;

    // All of it in one readable line, UTF-8, for failure messages.
    std::string Describe() const;
};

// A message box of that process, visible with its text and a button, or null.
HWND FindMessageBox(DWORD processId);
// Waits for one and returns it, or null after timeout.
HWND WaitForMessageBox(DWORD processId, milliseconds timeout = kStepTimeout);

MessageBoxContents ReadMessageBox(HWND box);

// Presses the box's OK button as a click would; false if it has none or it did not respond.
bool PressOk(HWND box);

}  // namespace hushpane::e2e
