#include "platform/win32/controls/ControlColours.h"

namespace hushpane::win32 {
namespace {

constexpr COLORREF kMaroon = RGB(128, 0, 0);

HBRUSH Paint(HDC dc, int backgroundColour, COLORREF textColour) {
    SetTextColor(dc, textColour);
    SetBkColor(dc, GetSysColor(backgroundColour));
    return GetSysColorBrush(backgroundColour);
}

}  // namespace

HBRUSH PrepareControlColours(controls::ControlKind kind, HDC dc) {
    using controls::ControlKind;
    switch (kind) {
        case ControlKind::Memo:
            return Paint(dc, COLOR_BTNHIGHLIGHT, kMaroon);
        case ControlKind::Edit:
        case ControlKind::ReadOnlyEdit:
            // A read-only or disabled edit box asks as a static control would and would get the
            // button face; the window framework keeps every edit box in the window colour.
            // https://learn.microsoft.com/en-us/windows/win32/controls/wm-ctlcolorstatic
            return Paint(dc, COLOR_WINDOW, GetSysColor(COLOR_WINDOWTEXT));
        default:
            // Check boxes, radio buttons, labels and group boxes on a page would otherwise get
            // white boxes behind their texts under visual styles.
            return Paint(dc, COLOR_BTNFACE, GetSysColor(COLOR_BTNTEXT));
    }
}

}  // namespace hushpane::win32
