#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Types.h"

namespace hushpane {

enum class ShowCommand { Hide, Show };

// The window manager (user32) as the hiding engine and the main window use it.
class WindowManager {
  public:
    virtual ~WindowManager() = default;

    // Calls visit once per top-level window, in the system's order, before returning.
    virtual void EnumerateTopLevelWindows(const std::function<void(WindowHandle)>& visit) = 0;
    virtual bool IsWindow(WindowHandle window) = 0;
    virtual bool IsWindowVisible(WindowHandle window) = 0;
    // The title in the ANSI code page, as GetWindowTextA fills a buffer of bufferSize bytes:
    // at most bufferSize - 1 bytes of it.
    virtual std::string GetWindowTextAnsi(WindowHandle window, int bufferSize) = 0;
    // Asks the window's own thread to hide or show it and returns at once. A window whose
    // program has stopped answering changes when that program runs again; until then it holds
    // up nobody.
    virtual void ShowWindow(WindowHandle window, ShowCommand command) = 0;
    // The window's class name; empty for a handle that names no window.
    virtual std::string GetWindowClassName(WindowHandle window) = 0;
    // The id of the process that owns the window; 0 for a handle that names no window.
    virtual std::uint32_t GetWindowProcessId(WindowHandle window) = 0;
    // Waits for the answer: only for windows of our own thread.
    virtual std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message,
                                            std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

}  // namespace hushpane
