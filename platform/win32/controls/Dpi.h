#pragma once

#include <windows.h>

#include <vector>

#include "platform/controls/Layout.h"

namespace hushpane::win32 {

// The layout's pixels are pixels at this resolution.
inline constexpr UINT kDesignDpi = 96;

// The resolution the window is shown at.
UINT WindowDpi(HWND window);
// The screen's resolution as a whole: the one a window is made for before it has one of its own.
UINT ScreenDpi();

inline int ScaleToDpi(int designPixels, UINT dpi) {
    return MulDiv(designPixels, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

// Where a control goes within the real window it is a child of: its bounds, plus the origins
// of the group boxes it lies in, outermost first (the group boxes' contents are children of the
// page, not of the group box). Each distance is scaled on its own, as the window framework
// scales each control within its parent, so contents keep their place within their group.
struct Placement {
    controls::Bounds bounds;
    std::vector<POINT> groupOrigins;

    RECT AtDpi(UINT dpi) const;
};

}  // namespace hushpane::win32
