#pragma once

#include <windows.h>

#include <cstdint>
#include <filesystem>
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

}  // namespace hushpane::e2e
