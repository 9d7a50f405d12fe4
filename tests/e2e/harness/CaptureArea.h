#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "harness/DesktopCapture.h"

namespace hushpane::e2e {

// The pixels of one screen rectangle out of a desktop capture, 3 bytes each, rows top-down and
// unpadded; the part of the rectangle off the screen is left out.
std::vector<std::uint8_t> PixelsIn(const DesktopCapture& capture, RECT area);

}  // namespace hushpane::e2e
