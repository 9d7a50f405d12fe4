/*
 * Presents top-level window queries and commands through the WindowManager interface, with windows
 * passed as WindowHandle values rather than HWND. The calls share no state apart from the three
 * dwmapi members at the end, which belong together: a flag, the module and a function pointer into
 * it.
 */
#pragma once

#include <windows.h>

#include "platform/WindowManager.h"
#include "platform/win32/Owners.h"

namespace hushpane::win32 {

class Win32WindowManager : public WindowManager {
  public:
    void EnumerateTopLevelWindows(const std::function<void(WindowHandle)>& visit) override;
    void EnumerateMessageOnlyWindows(const std::function<void(WindowHandle)>& visit) override;
    bool IsWindow(WindowHandle window) override;
    bool IsWindowVisible(WindowHandle window) override;
    bool IsShown(WindowHandle window) override;
    std::string GetWindowTextAnsi(WindowHandle window, int bufferSize) override;
    void ShowWindow(WindowHandle window, ShowCommand command) override;
    std::string GetWindowClassName(WindowHandle window) override;
    std::uint32_t GetWindowProcessId(WindowHandle window) override;
    bool IsHung(WindowHandle window) override;
    bool IsTopmost(WindowHandle window) override;
    void PlaceBelow(WindowHandle window, WindowHandle above) override;
    // An empty result is kept apart from 0, since 0 is itself an answer: the window is not
    // cloaked.
    std::optional<std::uint32_t> GetCloakedState(WindowHandle window) override;
    WindowHandle GetShellWindow() override;
    WindowHandle FindTopLevelWindow(const std::string& className) override;
    WindowHandle GetForegroundWindow() override;
    void SetForegroundWindow(WindowHandle window) override;
    std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message,
                                    std::uintptr_t wParam, std::intptr_t lParam) override;
    void PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                           std::intptr_t lParam) override;

  private:
    using GetWindowAttribute = HRESULT(WINAPI*)(HWND, DWORD, PVOID, DWORD);
    // dwmapi, loaded at the first question: XP has none, and a static import would stop the
    // program from starting there.
    bool dwmLoaded_ = false;
    // Owns the module the pointer below leads into, so it has to stay loaded for as long as that
    // pointer may be called.
    UniqueModule dwm_;
    // Null until the function has been looked up, so test it before calling.
    GetWindowAttribute getWindowAttribute_ = nullptr;
};

}  // namespace hushpane::win32
