#include "platform/win32/controls/Fonts.h"

#include <cwchar>

#include "platform/win32/controls/Dpi.h"

namespace hushpane::win32 {
namespace {

constexpr wchar_t kDesignedFace[] = L"MS Sans Serif";
// Used when even the system's message font cannot be asked for.
constexpr wchar_t kDialogFace[] = L"MS Shell Dlg";
// Character heights at 96 dots per inch: 8 points for the controls, 10 for the read-only text.
constexpr int kControlsFontHeight = -11;
constexpr int kMemoFontHeight = -13;

int CALLBACK NoteFaceFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool FaceHasCharset(const wchar_t* face, BYTE charset) {
    const WindowDC screen(nullptr);
    if (!screen) return false;
    LOGFONTW wanted{};
    wanted.lfCharSet = charset;
    wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    EnumFontFamiliesExW(screen.get(), &wanted, NoteFaceFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

std::wstring MessageFace() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0)) {
        return kDialogFace;
    }
    return metrics.lfMessageFont.lfFaceName;
}

UniqueGdiObject<HFONT> CreateFace(const std::wstring& face, int designHeight, UINT dpi) {
    LOGFONTW font{};
    font.lfHeight = ScaleToDpi(designHeight, dpi);
    font.lfWeight = FW_NORMAL;
    // The system's own character set: Chinese on a Chinese system.
    font.lfCharSet = DEFAULT_CHARSET;
    wcsncpy(font.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return UniqueGdiObject<HFONT>(CreateFontIndirectW(&font));
}

}  // namespace

std::wstring ChooseControlFace() {
    // The designed face is a bitmap font of Western characters only; the captions are Chinese,
    // which it would show as empty boxes.
    if (FaceHasCharset(kDesignedFace, GB2312_CHARSET)) return kDesignedFace;
    return MessageFace();
}

ControlFonts::ControlFonts(const std::wstring& face, UINT dpi)
    : controls(CreateFace(face, kControlsFontHeight, dpi)),
      memo(CreateFace(face, kMemoFontHeight, dpi)) {}

}  // namespace hushpane::win32
