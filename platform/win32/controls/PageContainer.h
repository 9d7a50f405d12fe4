#pragma once

#include <windows.h>

namespace hushpane::win32 {

// Where the notifications of the controls on a page go: the window's procedure and the pages'
// own must route them the same way.
class ControlMessageSink {
  public:
    virtual ~ControlMessageSink() = default;
    // True when handled, with the message's result.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

// Creates the window of one page of a page control: the parent of the page's controls, in the
// button-face colour, that Tab navigation walks into. The controls' notifications go to sink,
// which must outlive the window or be detached with DetachPageContainer first.
HWND CreatePageContainer(HWND parent, HINSTANCE instance, const RECT& bounds,
                         ControlMessageSink& sink);
void DetachPageContainer(HWND page);

}  // namespace hushpane::win32
