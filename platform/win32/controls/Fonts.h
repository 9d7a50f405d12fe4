#pragma once

#include <windows.h>

#include <string>

namespace hushpane::win32 {

// Deletes a font when it goes out of scope.
class ScopedFont {
  public:
    explicit ScopedFont(HFONT font = nullptr) : font_(font) {}
    ~ScopedFont() { Reset(); }
    ScopedFont(const ScopedFont&) = delete;
    ScopedFont& operator=(const ScopedFont&) = delete;
    ScopedFont(ScopedFont&& other) noexcept : font_(other.font_) { other.font_ = nullptr; }
    ScopedFont& operator=(ScopedFont&& other) noexcept {
        if (this != &other) {
            Reset();
            font_ = other.font_;
            other.font_ = nullptr;
        }
        return *this;
    }

    HFONT get() const { return font_; }

  private:
    void Reset() {
        if (font_) DeleteObject(font_);
        font_ = nullptr;
    }

    HFONT font_;
};

// The face the window's texts are drawn in: the window's designed face when the system has it
// with Chinese characters, otherwise the system's own message face.
std::wstring ChooseControlFace();

// The two fonts of the window at one resolution: the controls' and the larger one of the
// read-only text.
struct ControlFonts {
    ControlFonts(const std::wstring& face, UINT dpi);

    ScopedFont controls;
    ScopedFont memo;
};

}  // namespace hushpane::win32
