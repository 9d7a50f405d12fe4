#pragma once

#include <windows.h>

#include <functional>

#include "platform/WindowShowEvents.h"
#include "platform/win32/Owners.h"

namespace hushpane::win32 {

// One event hook for the program: the callback learns nothing of who asked, so it reaches the
// one running instance.
class Win32WindowShowEvents : public WindowShowEvents {
  public:
    Win32WindowShowEvents() = default;
    ~Win32WindowShowEvents() override { Stop(); }
    Win32WindowShowEvents(const Win32WindowShowEvents&) = delete;
    Win32WindowShowEvents& operator=(const Win32WindowShowEvents&) = delete;

    void Start(std::function<void(WindowHandle)> onShown) override;
    void Stop() override;

  private:
    static void CALLBACK OnEvent(HWINEVENTHOOK hook, DWORD event, HWND window, LONG object,
                                 LONG child, DWORD thread, DWORD time);

    UniqueWinEventHook hook_;
    std::function<void(WindowHandle)> onShown_;
};

}  // namespace hushpane::win32
