/*
 * Captures the primary screen through GDI into a 24-bit bottom-up pixel array, writes it out as a
 * BMP and cuts rectangles from it. SaveScreenshot asks for a folder first, then captures
 * repeatedly until the picture settles, then writes the file. The header filled by Take is what
 * the writing and cutting code rely on for width, height and image size, so header and pixels must
 * come from the same capture.
 */
#include "harness/Screenshot.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "harness/Paths.h"
#include "harness/Wait.h"
#include "platform/win32/Owners.h"

namespace hushpane::e2e {
namespace {

constexpr WORD kBitsPerPixel = 24;
constexpr WORD kBitmapFileType = 0x4D42;  // "BM"
// BMP rows are padded to a multiple of 4 bytes, which the row arithmetic in Take and PixelsIn must
// both follow.
constexpr int kRowAlignment = 4;

// Keeps a bitmap selected into a memory DC while it lives; GDI wants it out again before the
// bitmap is deleted.
class Selection {
  public:
    Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~Selection() { SelectObject(dc_, previous_); }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

constexpr int kBytesPerPixel = 3;

// Windows repaint what a hidden window uncovered some time after it went; the picture is taken
// once two captures this far apart agree, or after the timeout with whatever is there then.
constexpr milliseconds kRepaintInterval{150};
constexpr milliseconds kRepaintTimeout{3000};

}  // namespace

bool DesktopCapture::Take() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const win32::WindowDC screen(nullptr);
    if (!screen) return false;
    const win32::UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
    const win32::UniqueGdiObject<HBITMAP> bitmap(
        CreateCompatibleBitmap(screen.get(), width, height));
    if (!memory || !bitmap) return false;
    {
        // The inner scope ends the selection before GetDIBits runs, which requires that the bitmap
        // is not selected into a device context.
        const Selection selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), 0, 0, SRCCOPY)) {
            return false;
        }
    }
    header = {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;  // positive: bottom-up
    header.biPlanes = 1;
    header.biBitCount = kBitsPerPixel;
    header.biCompression = BI_RGB;
    // Rounds the row up to whole 4-byte units: a width of 1366 gives 4098 bytes, and (4098 + 3) /
    // 4 * 4 = 4100.
    const int rowBytes =
        (width * kBitsPerPixel / 8 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    header.biSizeImage = static_cast<DWORD>(rowBytes * height);
    pixels.resize(header.biSizeImage);
    // GetDIBits returns the number of rows copied, so anything but the full height counts as
    // failure. At 24 bits there is no colour table, so the bare header can stand in for a
    // BITMAPINFO.
    return GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(height), pixels.data(),
                     reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS) == height;
}

bool DesktopCapture::WriteBmp(const std::filesystem::path& path) const {
    BITMAPFILEHEADER file{};
    file.bfType = kBitmapFileType;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + header.biSizeImage;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof(file));
    out.write(reinterpret_cast<const char*>(&header), sizeof(header));
    out.write(reinterpret_cast<const char*>(pixels.data()),
              static_cast<std::streamsize>(pixels.size()));
    return static_cast<bool>(out);
}

std::vector<std::uint8_t> PixelsIn(const DesktopCapture& capture, RECT area) {
    const int width = capture.header.biWidth;
    const int height = capture.header.biHeight;
    const int rowBytes =
        (width * kBytesPerPixel + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    const RECT screen{0, 0, width, height};
    RECT visible{};
    // An area wholly off the screen, or an empty one, yields an empty vector.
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

bool CaptureSettledDesktop(DesktopCapture& capture) {
    if (!capture.Take()) return false;
    DesktopCapture next;
    WaitUntil(
        [&] {
            PumpMessagesFor(kRepaintInterval);
            if (!next.Take()) return false;
            // Compared before the move, which gives up the pixels of next; the following Take
            // fills it afresh. Capture thus holds the latest successful picture, even when the
            // wait runs out, and that still counts as success.
            const bool settled = next.pixels == capture.pixels;
            capture = std::move(next);
            return settled;
        },
        kRepaintTimeout);
    return true;
}

bool SaveScreenshot(const std::wstring& name) {
    const std::optional<std::filesystem::path> folder = ScreenshotFolder();
    if (!folder) return true;
    std::error_code error;
    // The error is not examined here: if the folder could not be made, opening the file in it
    // fails and WriteBmp returns false.
    std::filesystem::create_directories(*folder, error);
    DesktopCapture capture;
    return CaptureSettledDesktop(capture) && capture.WriteBmp(*folder / (name + L".bmp"));
}

}  // namespace hushpane::e2e
