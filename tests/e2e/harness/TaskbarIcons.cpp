#include "harness/TaskbarIcons.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "harness/Screenshot.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
constexpr int kBytesPerPixel = 3;

// The screen's pixels of one rectangle, as PixelsIn gives them: blue, green, red.
class Area {
  public:
    // Only the part of bounds on the screen; none of it when it lies off the screen.
    Area(const DesktopCapture& capture, RECT bounds) {
        const RECT screen{0, 0, capture.header.biWidth, capture.header.biHeight};
        if (IntersectRect(&bounds_, &bounds, &screen)) pixels_ = PixelsIn(capture, bounds_);
    }

    int width() const { return bounds_.right - bounds_.left; }
    int height() const { return bounds_.bottom - bounds_.top; }
    POINT ToScreen(int x, int y) const { return {bounds_.left + x, bounds_.top + y}; }

    bool Is(int x, int y, COLORREF colour) const {
        const std::uint8_t* pixel =
            &pixels_[(static_cast<size_t>(y) * width() + x) * kBytesPerPixel];
        return RGB(pixel[2], pixel[1], pixel[0]) == colour;
    }

    // Whether every pixel of the square side by side from (x, y) has the colour.
    bool IsSquareOf(int x, int y, int side, COLORREF colour) const {
        if (x + side > width() || y + side > height()) return false;
        for (int row = y; row < y + side; ++row) {
            for (int column = x; column < x + side; ++column) {
                if (!Is(column, row, colour)) return false;
            }
        }
        return true;
    }

  private:
    RECT bounds_{};
    std::vector<std::uint8_t> pixels_;
};

// The middle of the first square of the colour in the area, at least side wide and high, found
// from its top left corner outwards; a few pixels of the same colour elsewhere on the taskbar,
// in a window button's icon say, are too small to count.
std::optional<POINT> FindSquare(const Area& area, COLORREF colour, int side) {
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            if (!area.IsSquareOf(x, y, side, colour)) continue;
            int right = x + side;
            while (right < area.width() && area.Is(right, y, colour)) ++right;
            int bottom = y + side;
            while (bottom < area.height() && area.Is(x, bottom, colour)) ++bottom;
            return area.ToScreen((x + right) / 2, (y + bottom) / 2);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<POINT> FindTaskbarIcon(COLORREF colour) {
    const int side = std::min(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)) / 2;
    DesktopCapture capture;
    if (!capture.Take()) return std::nullopt;
    // Every visible one: a test's own stand-in for the classic shell can be up beside the
    // desktop's own taskbar, which is the one that draws the icons.
    for (HWND taskbar = FindWindowExW(nullptr, nullptr, kTaskbarClass, nullptr); taskbar != nullptr;
         taskbar = FindWindowExW(nullptr, taskbar, kTaskbarClass, nullptr)) {
        RECT bounds;
        if (!IsWindowVisible(taskbar) || !GetWindowRect(taskbar, &bounds)) continue;
        if (const std::optional<POINT> found = FindSquare(Area(capture, bounds), colour, side)) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<POINT> WaitForTaskbarIcon(COLORREF colour, milliseconds timeout) {
    std::optional<POINT> found;
    WaitUntil([&] { return (found = FindTaskbarIcon(colour)).has_value(); }, timeout);
    return found;
}

bool WaitUntilTaskbarIconGone(COLORREF colour, milliseconds timeout) {
    return WaitUntil([&] { return !FindTaskbarIcon(colour); }, timeout);
}

}  // namespace hushpane::e2e
