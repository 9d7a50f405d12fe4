#pragma once

#include <string>

#include "harness/DesktopCapture.h"

namespace hushpane::e2e {

// Takes a picture of the desktop once the windows have finished repainting; false when GDI
// could not take one.
bool CaptureSettledDesktop(DesktopCapture& capture);

// Saves a picture of the whole desktop as <HUSHPANE_SCREENSHOTS>/<name>.bmp, for a person to
// look at after the run. Does nothing when that variable is not set; returns false only when
// a picture was wanted and could not be written.
bool SaveScreenshot(const std::wstring& name);

}  // namespace hushpane::e2e
