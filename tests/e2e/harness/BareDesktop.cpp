/*
 * Probes a grid of points over the work area until one hits the desktop window itself.
 */
#include "harness/BareDesktop.h"

namespace hushpane::e2e {
namespace {

// Pixels between the points tried; windows are far larger.
constexpr int kProbeStep = 40;

}  // namespace

std::optional<POINT> FindBareDesktopPoint() {
    RECT workArea;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0)) return std::nullopt;
    // Bottom right first, leftwards, then up: a work area ending at (1920, 1040) starts at (1880,
    // 1000).
    for (LONG y = workArea.bottom - kProbeStep; y > workArea.top; y -= kProbeStep) {
        for (LONG x = workArea.right - kProbeStep; x > workArea.left; x -= kProbeStep) {
            const POINT point{x, y};
            if (WindowFromPoint(point) == GetDesktopWindow()) return point;
        }
    }
    return std::nullopt;
}

}  // namespace hushpane::e2e
