#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/Owners.h"

namespace hushpane::win32 {

// The face the window's texts are drawn in: the window's designed face when the system has it
// with Chinese characters, otherwise the system's own message face.
std::wstring ChooseControlFace();

// The two fonts of the window at one resolution: the controls' and the larger one of the
// read-only text.
struct ControlFonts {
    ControlFonts(const std::wstring& face, UINT dpi);

    UniqueGdiObject<HFONT> controls;
    UniqueGdiObject<HFONT> memo;
};

}  // namespace hushpane::win32
