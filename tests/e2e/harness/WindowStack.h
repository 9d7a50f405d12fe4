#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace hushpane::e2e {

// How windows stand on the desktop: their order in the stack, their state, which of them the
// user is working in.

// Those of among that are visible, front to back as the system stacks them now.
std::vector<HWND> VisibleFrontToBack(const std::vector<HWND>& among);

// Stacks the windows in this order, front to back, right below the window above the first,
// without activating any; false if the system refused a step.
bool StackFrontToBack(const std::vector<HWND>& order);

// How many times the process changes along the order: windows of two programs stacked one
// program above the other change once, interleaved more often.
int ProcessChanges(const std::vector<HWND>& order);

// Whether the window is the foreground window and its thread's keyboard focus is on it or on
// one of its controls: the window a user types into.
bool HasForegroundAndFocus(HWND window);

// The state and size of a window as it would come back from being hidden.
struct Placement {
    bool minimized;
    bool maximized;
    // Where it stands when neither minimised nor maximised.
    RECT restored;

    bool operator==(const Placement& other) const;
};

Placement PlacementOf(HWND window);

// For failure messages, UTF-8.
std::string Describe(const Placement& placement);
// The titles in order, and which of them has the foreground.
std::string DescribeOrder(const std::vector<HWND>& order);
// The foreground window and the window with the focus in its thread.
std::string DescribeForeground();

}  // namespace hushpane::e2e
