#include "platform/win32/controls/Dpi.h"

namespace hushpane::win32 {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

// Windows 10 1607 and later know each window's own resolution; earlier systems have one for
// the whole screen.
GetDpiForWindowFunction FindGetDpiForWindow() {
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32) return nullptr;
    return reinterpret_cast<GetDpiForWindowFunction>(
        reinterpret_cast<void*>(GetProcAddress(user32, "GetDpiForWindow")));
}

UINT ScreenDpi() {
    const HDC screen = GetDC(nullptr);
    if (!screen) return kDesignDpi;
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

UINT WindowDpi(HWND window) {
    static const GetDpiForWindowFunction getDpiForWindow = FindGetDpiForWindow();
    if (getDpiForWindow) {
        if (const UINT dpi = getDpiForWindow(window)) return dpi;
    }
    return ScreenDpi();
}

RECT Placement::AtDpi(UINT dpi) const {
    int left = ScaleToDpi(bounds.left, dpi);
    int top = ScaleToDpi(bounds.top, dpi);
    for (const POINT& origin : groupOrigins) {
        left += ScaleToDpi(origin.x, dpi);
        top += ScaleToDpi(origin.y, dpi);
    }
    return RECT{left, top, left + ScaleToDpi(bounds.width, dpi),
                top + ScaleToDpi(bounds.height, dpi)};
}

}  // namespace hushpane::win32
