#pragma once

#include <vector>

#include "platform/Types.h"

namespace hushpane {

// One asynchronous move in the stack: window goes directly below above, or to the top of its
// group when above is kNoWindow. Asynchronous, so a program that does not answer holds up no
// press: the move waits in that window's own thread's queue (SWP_ASYNCWINDOWPOS).
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setwindowpos
struct StackMove {
    WindowHandle window = kNoWindow;
    WindowHandle above = kNoWindow;

    bool operator==(const StackMove&) const = default;
};

// The fewest moves that make wanted (front to back, all of one group: always-on-top or not)
// stand in that order among themselves again, given the whole stack as it is now, front to
// back. The windows already in order are left where they are, so windows that are not ours
// keep their places among them. A wanted window missing from the stack is passed over.
std::vector<StackMove> MovesToRestoreOrder(const std::vector<WindowHandle>& wanted,
                                           const std::vector<WindowHandle>& stack);

}  // namespace hushpane
