#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hushpane::e2e {

// The pixels of the whole desktop at one moment, 24 bits each, rows bottom-up as in a BMP.
struct DesktopCapture {
    BITMAPINFOHEADER header{};
    std::vector<std::uint8_t> pixels;

    // False when GDI could not take the picture.
    bool Take();
    bool WriteBmp(const std::filesystem::path& path) const;
};

// The pixels of one screen rectangle out of a desktop capture, 3 bytes each, rows top-down and
// unpadded; the part of the rectangle off the screen is left out.
std::vector<std::uint8_t> PixelsIn(const DesktopCapture& capture, RECT area);

// Takes a picture of the desktop once the windows have finished repainting; false when GDI
// could not take one.
bool CaptureSettledDesktop(DesktopCapture& capture);

// Saves a picture of the whole desktop as <HUSHPANE_SCREENSHOTS>/<name>.bmp, for a person to
// look at after the run. Does nothing when that variable is not set; returns false only when
// a picture was wanted and could not be written.
bool SaveScreenshot(const std::wstring& name);

}  // namespace hushpane::e2e
