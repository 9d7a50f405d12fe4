#include "platform/win32/controls/Overlaps.h"

#include "platform/win32/Owners.h"

namespace hushpane::win32 {
namespace {

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void Clip(HWND upper, const std::vector<ListedWindow>& windows, std::size_t upperIndex) {
    const RECT upperRect = ScreenRect(upper);
    UniqueGdiObject<HRGN> region(
        CreateRectRgn(0, 0, upperRect.right - upperRect.left, upperRect.bottom - upperRect.top));
    bool cut = false;
    // Created later: lower in the order the siblings lie over each other.
    for (std::size_t lower = upperIndex + 1; lower < windows.size(); ++lower) {
        const ListedWindow& below = windows[lower];
        if (!below.window || below.container) continue;
        if (GetParent(below.window) != GetParent(upper)) continue;
        if (below.listing < windows[upperIndex].listing) continue;
        RECT overlap{};
        const RECT belowRect = ScreenRect(below.window);
        if (!IntersectRect(&overlap, &upperRect, &belowRect)) continue;
        OffsetRect(&overlap, -upperRect.left, -upperRect.top);
        const UniqueGdiObject<HRGN> hole(CreateRectRgnIndirect(&overlap));
        CombineRgn(region.get(), region.get(), hole.get(), RGN_DIFF);
        cut = true;
    }
    // A control that overlaps nothing (any more) gets its whole rectangle back. A region given
    // to the window is the window's to delete.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setwindowrgn
    SetWindowRgn(upper, cut ? region.release() : nullptr, TRUE);
}

}  // namespace

void ClipOverlapsToListing(const std::vector<ListedWindow>& windows) {
    for (std::size_t index = 0; index < windows.size(); ++index) {
        if (windows[index].window) Clip(windows[index].window, windows, index);
    }
}

}  // namespace hushpane::win32
