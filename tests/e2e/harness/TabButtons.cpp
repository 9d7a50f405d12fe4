/*
 * Finds tabs in a control of another process and reports where they are on screen. A caption or
 * rectangle query reserves a RemoteBuffer in the control's process, sends that buffer's address
 * with the message and copies the answer back, since a pointer into our own memory would mean
 * nothing over there. Every message goes through Ask, so a hung control costs a bounded wait and
 * yields nothing.
 */
#include "harness/TabButtons.h"

#include <commctrl.h>

#include "harness/RemoteBuffer.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

// The control lives in another process; if it does not answer in this time it is hung.
constexpr UINT kSendTimeoutMs = 5000;
// Longer than any tab caption.
constexpr int kCaptionLength = 256;

// Keeps "no answer" apart from an answer of 0: a zero return from SendMessageTimeoutW becomes
// nullopt, while the control's own result is passed on even when it is 0.
std::optional<LRESULT> Ask(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    if (SendMessageTimeoutW(control, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                            &result) == 0) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

// The buffer holds the TCITEMW at offset 0 and the caption's characters right behind it, so
// pszText must be the remote address of that second part.
std::optional<std::wstring> TabCaption(HWND tabControl, const RemoteBuffer& buffer, int index) {
    constexpr std::size_t kTextOffset = sizeof(TCITEMW);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = static_cast<wchar_t*>(buffer.address(kTextOffset));
    item.cchTextMax = kCaptionLength;
    if (!buffer.Write(&item, sizeof(item))) return std::nullopt;
    const std::optional<LRESULT> got = Ask(tabControl, TCM_GETITEMW, static_cast<WPARAM>(index),
                                           reinterpret_cast<LPARAM>(buffer.address()));
    if (!got || *got == FALSE) return std::nullopt;
    // A control may point the item at its own copy instead of filling ours; that copy lies in
    // its process, out of our reach.
    if (!buffer.Read(&item, sizeof(item)) ||
        static_cast<void*>(item.pszText) != buffer.address(kTextOffset)) {
        return std::nullopt;
    }
    std::wstring caption(kCaptionLength, L'\0');
    if (!buffer.Read(caption.data(), kCaptionLength * sizeof(wchar_t), kTextOffset)) {
        return std::nullopt;
    }
    // Drops everything from the terminator on; otherwise the string would keep all 256 characters
    // and equal no caption.
    caption.resize(caption.find(L'\0'));
    return caption;
}

}  // namespace

std::optional<int> FindTab(HWND tabControl, const std::wstring& caption) {
    const std::optional<LRESULT> count = Ask(tabControl, TCM_GETITEMCOUNT, 0, 0);
    if (!count) return std::nullopt;
    // One buffer serves every index, because TabCaption writes the whole item afresh before each
    // query.
    const RemoteBuffer buffer(ProcessOf(tabControl),
                              sizeof(TCITEMW) + kCaptionLength * sizeof(wchar_t));
    if (!buffer.reserved()) return std::nullopt;
    for (int index = 0; index < *count; ++index) {
        // A tab whose caption cannot be read gives nullopt, which equals no string, so the search
        // moves on to the next.
        if (TabCaption(tabControl, buffer, index) == caption) return index;
    }
    return std::nullopt;
}

std::optional<POINT> TabCentre(HWND tabControl, int index) {
    const RemoteBuffer buffer(ProcessOf(tabControl), sizeof(RECT));
    if (!buffer.reserved()) return std::nullopt;
    const std::optional<LRESULT> got = Ask(tabControl, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                                           reinterpret_cast<LPARAM>(buffer.address()));
    RECT bounds{};
    if (!got || *got == FALSE || !buffer.Read(&bounds, sizeof(bounds))) return std::nullopt;
    // Still in client coordinates here: left 10, right 70, top 2, bottom 22 give (40, 12), which
    // ClientToScreen then shifts.
    POINT centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    if (!ClientToScreen(tabControl, &centre)) return std::nullopt;
    return centre;
}

int SelectedTab(HWND tabControl) {
    // No answer gives the same -1 that the control returns when no tab is selected.
    return static_cast<int>(Ask(tabControl, TCM_GETCURSEL, 0, 0).value_or(-1));
}

}  // namespace hushpane::e2e
