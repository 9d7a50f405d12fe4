#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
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
    // The top-level window of that class, or kNoWindow.
    virtual WindowHandle FindTopLevelWindow(const char* className) = 0;
    // The first child of parent of that class; a kNoWindow parent searches the top level.
    virtual WindowHandle FindChildWindow(WindowHandle parent, const char* className) = 0;
    // The id of the process that owns the window; 0 for a handle that names no window.
    virtual std::uint32_t GetWindowProcessId(WindowHandle window) = 0;
    // Waits for the answer: only for windows of our own thread.
    virtual std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message,
                                            std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // For another program's window: its answer, or nothing when its thread has not answered
    // within limit (at once when the system already counts it as hung). A message that got no
    // answer may still be carried out later, when that thread runs again.
    virtual std::optional<std::intptr_t> SendWindowMessageWithin(
        WindowHandle window, std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
        std::chrono::milliseconds limit) = 0;
    // Queues the message for the window's thread and returns at once.
    virtual void PostWindowMessage(WindowHandle window, std::uint32_t message,
                                   std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

}  // namespace hushpane
