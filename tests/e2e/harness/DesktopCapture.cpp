/*
 * Copies the screen through GDI into a bitmap in memory, reads that back as 24-bit rows and writes
 * them out as a BMP file. Take fills header and pixels together, and WriteBmp relies on the two
 * matching, so it belongs after a Take that succeeded. The owning pointers and Selection give the
 * GDI objects back on each return path.
 */
#include "harness/DesktopCapture.h"

#include <fstream>
#include <memory>
#include <type_traits>

namespace hushpane::e2e {
namespace {

constexpr WORD kBitsPerPixel = 24;
constexpr WORD kBitmapFileType = 0x4D42;  // "BM"
constexpr int kRowAlignment = 4;

// A DC from GetDC goes back with ReleaseDC, while one made by CreateCompatibleDC is destroyed with
// DeleteDC, hence two deleters for the same handle type.
struct ScreenDcRelease {
    void operator()(HDC dc) const { ReleaseDC(nullptr, dc); }
};
struct MemoryDcDelete {
    void operator()(HDC dc) const { DeleteDC(dc); }
};
struct BitmapDelete {
    void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using ScreenDc = std::unique_ptr<std::remove_pointer_t<HDC>, ScreenDcRelease>;
using MemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, MemoryDcDelete>;
using Bitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, BitmapDelete>;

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

}  // namespace

bool DesktopCapture::Take() {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const ScreenDc screen(GetDC(nullptr));
    if (!screen) return false;
    const MemoryDc memory(CreateCompatibleDC(screen.get()));
    const Bitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
    if (!memory || !bitmap) return false;
    {
        // The inner block ends the selection before GetDIBits runs, which requires that the bitmap
        // is not selected into a DC.
        const Selection selected(memory.get(), bitmap.get());
        if (!BitBlt(memory.get(), 0, 0, width, height, screen.get(), 0, 0, SRCCOPY)) {
            return false;
        }
    }
    // The members are untouched up to here, so an earlier failure leaves the previous picture
    // whole.
    header = {};
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = width;
    header.biHeight = height;  // positive: bottom-up
    header.biPlanes = 1;
    header.biBitCount = kBitsPerPixel;
    header.biCompression = BI_RGB;
    // A width of 1366 gives 4098 bytes of pixels, rounded up to 4100.
    const int rowBytes =
        (width * kBitsPerPixel / 8 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    header.biSizeImage = static_cast<DWORD>(rowBytes * height);
    pixels.resize(header.biSizeImage);
    // GetDIBits returns the number of rows it copied. The header alone can stand in for a
    // BITMAPINFO because uncompressed 24-bit pixels need no color table.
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
    // A file that could not be opened also ends up here as false, since writing to it marks the
    // stream as failed.
    return static_cast<bool>(out);
}

}  // namespace hushpane::e2e
