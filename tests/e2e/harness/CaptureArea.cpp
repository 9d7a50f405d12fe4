/*
 * Cuts a rectangle out of a desktop capture by copying one run of bytes per row, turning the
 * bottom-up rows over on the way.
 */
#include "harness/CaptureArea.h"

#include <algorithm>

namespace hushpane::e2e {
namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kRowAlignment = 4;

}  // namespace

std::vector<std::uint8_t> PixelsIn(const DesktopCapture& capture, RECT area) {
    const int width = capture.header.biWidth;
    const int height = capture.header.biHeight;
    // Rows are padded to a multiple of 4 bytes: a width of 5 has 15 bytes of pixels and a rowBytes
    // of 16.
    const int rowBytes =
        (width * kBytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    const RECT screen{0, 0, width, height};
    RECT visible{};
    if (!IntersectRect(&visible, &area, &screen)) return {};
    std::vector<std::uint8_t> pixels;
    for (LONG y = visible.top; y < visible.bottom; ++y) {
        // Bottom-up: the screen's top row is the capture's last.
        const auto row = capture.pixels.begin() + (height - 1 - y) * rowBytes;
        pixels.insert(pixels.end(), row + visible.left * kBytesPerPixel,
                      row + visible.right * kBytesPerPixel);
    }
    return pixels;
}

}  // namespace hushpane::e2e
