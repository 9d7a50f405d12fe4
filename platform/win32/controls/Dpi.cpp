/*
 * Finds the resolution to draw at and scales layout rectangles to it. WindowDpi falls back on
 * ScreenDpi, which falls back on the design resolution, so a caller gets a usable number even on
 * failure.
 */
#include "platform/win32/controls/Dpi.h"

#include "platform/win32/Owners.h"
#include "platform/win32/SystemFunction.h"

namespace hushpane::win32 {
namespace {

using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);

}  // namespace

UINT ScreenDpi() {
    const WindowDC screen(nullptr);
    if (!screen) return kDesignDpi;
    const int dpi = GetDeviceCaps(screen.get(), LOGPIXELSX);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

UINT WindowDpi(HWND window) {
    // Windows 10 1607 and later know each window's own resolution; earlier systems have one for
    // the whole screen.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-getdpiforwindow
    static const auto getDpiForWindow =
        SystemFunction<GetDpiForWindowFunction>(L"user32.dll", "GetDpiForWindow");
    if (getDpiForWindow) {
        // Zero means the window handle was not valid; the screen's resolution then stands in.
        if (const UINT dpi = getDpiForWindow(window)) return dpi;
    }
    return ScreenDpi();
}

// MulDiv rounds each distance to the nearest pixel, so the sum can differ from scaling the total.
// At 144 dpi a left of 5 in a group at 5 gives 8 + 8 = 16, where 10 scaled at once would give 15.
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
