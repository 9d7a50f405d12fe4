#include "platform/win32/controls/Overlaps.h"

namespace hushpane::win32 {
namespace {

// Deletes a region this code still owns.
class ScopedRegion {
  public:
    explicit ScopedRegion(HRGN region) : region_(region) {}
    ~ScopedRegion() {
        if (region_) DeleteObject(region_);
    }
    ScopedRegion(const ScopedRegion&) = delete;
    ScopedRegion& operator=(const ScopedRegion&) = delete;

    HRGN get() const { return region_; }
    // Hands the region over to a window, which deletes it itself.
    HRGN release() {
        const HRGN region = region_;
        region_ = nullptr;
        return region;
    }

  private:
    HRGN region_;
};

RECT ScreenRect(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

void Clip(HWND upper, const std::vector<ListedWindow>& windows, std::size_t upperIndex) {
    const RECT upperRect = ScreenRect(upper);
    ScopedRegion region(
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
        ScopedRegion hole(CreateRectRgnIndirect(&overlap));
        CombineRgn(region.get(), region.get(), hole.get(), RGN_DIFF);
        cut = true;
    }
    // A control that overlaps nothing (any more) gets its whole rectangle back.
    SetWindowRgn(upper, cut ? region.release() : nullptr, TRUE);
}

}  // namespace

void ClipOverlapsToListing(const std::vector<ListedWindow>& windows) {
    for (std::size_t index = 0; index < windows.size(); ++index) {
        if (windows[index].window) Clip(windows[index].window, windows, index);
    }
}

}  // namespace hushpane::win32
