#include "harness/Screenshot.h"

#include <system_error>

#include "harness/DesktopCapture.h"
#include "harness/Paths.h"
#include "harness/Wait.h"

namespace hushpane::e2e {
namespace {

// Windows repaint what a hidden window uncovered some time after it went; the picture is taken
// once two captures this far apart agree, or after the timeout with whatever is there then.
constexpr milliseconds kRepaintInterval{150};
constexpr milliseconds kRepaintTimeout{3000};

}  // namespace

bool CaptureSettledDesktop(DesktopCapture& capture) {
    if (!capture.Take()) return false;
    DesktopCapture next;
    WaitUntil(
        [&] {
            PumpMessagesFor(kRepaintInterval);
            if (!next.Take()) return false;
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
    std::filesystem::create_directories(*folder, error);
    DesktopCapture capture;
    return CaptureSettledDesktop(capture) && capture.WriteBmp(*folder / (name + L".bmp"));
}

}  // namespace hushpane::e2e
