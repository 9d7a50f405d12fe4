#pragma once

#include <windows.h>

#include "platform/win32/MessageWindow.h"

namespace hushpane::win32 {

// Where the notifications of the controls on a page go: the window's procedure and the pages'
// own must route them the same way.
class ControlMessageSink {
  public:
    virtual ~ControlMessageSink() = default;
    // True when handled, with the message's result.
    virtual bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;
};

// The window of one page of a page control: the parent of the page's controls, in the
// button-face colour, that Tab navigation walks into. The controls' notifications go to sink,
// which must outlive the window or be detached first.
class PageContainer : public MessageWindow {
  public:
    PageContainer(HWND parent, HINSTANCE instance, const RECT& bounds, ControlMessageSink& sink);

    void Detach() { sink_ = nullptr; }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    ControlMessageSink* sink_;
};

}  // namespace hushpane::win32
