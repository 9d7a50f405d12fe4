#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Types.h"

namespace hushpane {

// ShowNoActivate leaves the window where it stands in the stack and in its state, minimised or
// not, and activates nothing (SW_SHOWNA).
enum class ShowCommand { Hide, ShowNoActivate };

// The window manager (user32) as the hiding engine and the main window use it.
class WindowManager {
  public:
    virtual ~WindowManager() = default;

    // Calls visit once per top-level window, in the system's order, before returning. Under Wine
    // the message-only windows come too; none of them is ever visible.
    virtual void EnumerateTopLevelWindows(const std::function<void(WindowHandle)>& visit) = 0;
    // Calls visit once per message-only window (HWND_MESSAGE's children), which Windows leaves
    // out of the top-level windows.
    virtual void EnumerateMessageOnlyWindows(const std::function<void(WindowHandle)>& visit) = 0;
    virtual bool IsWindow(WindowHandle window) = 0;
    virtual bool IsWindowVisible(WindowHandle window) = 0;
    // Whether a window known to stand on the desktop, as every window a hide took does, is
    // shown: its own WS_VISIBLE, which is all IsWindowVisible says of such a window.
    virtual bool IsShown(WindowHandle window) = 0;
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
    // Whether the window's thread has stopped taking its messages for a while (IsHungAppWindow).
    // A thread that has only just stopped does not count yet.
    virtual bool IsHung(WindowHandle window) = 0;
    // Whether the window stays above all others (WS_EX_TOPMOST): such windows make a group of
    // their own in the stack.
    virtual bool IsTopmost(WindowHandle window) = 0;
    // Asks the window's own thread to move it in the stack, directly below above, or to the top
    // of its group when above is kNoWindow, without activating it; returns at once like
    // ShowWindow.
    virtual void PlaceBelow(WindowHandle window, WindowHandle above) = 0;
    // The desktop window manager's DWMWA_CLOAKED for the window: why it is kept off the screen
    // though visible (on another virtual desktop, a suspended app), 0 when it is not; none where
    // the attribute cannot be read (before Windows 8, no dwmapi at all).
    // https://learn.microsoft.com/en-us/windows/win32/api/dwmapi/ne-dwmapi-dwmwindowattribute
    virtual std::optional<std::uint32_t> GetCloakedState(WindowHandle window) = 0;
    // The shell's desktop window (GetShellWindow); kNoWindow when no shell runs.
    virtual WindowHandle GetShellWindow() = 0;
    // The first top-level window of that class in the stack (FindWindowA); kNoWindow when
    // there is none.
    virtual WindowHandle FindTopLevelWindow(const std::string& className) = 0;
    // kNoWindow when no window holds the foreground.
    virtual WindowHandle GetForegroundWindow() = 0;
    // Makes the window the foreground window with the keyboard focus, as far as the system
    // lets this program; returns at once.
    virtual void SetForegroundWindow(WindowHandle window) = 0;
    // Waits for the answer: only for windows of our own thread.
    virtual std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message,
                                            std::uintptr_t wParam, std::intptr_t lParam) = 0;
    // Leaves the message in the queue of the window's thread and returns at once: only for
    // windows of our own thread, whose loop then takes it in its turn.
    virtual void PostWindowMessage(WindowHandle window, std::uint32_t message,
                                   std::uintptr_t wParam, std::intptr_t lParam) = 0;
};

}  // namespace hushpane
