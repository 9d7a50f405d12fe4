/*
 * Finds controls in another program's window and reads their state. The searches first collect the
 * descendants into a list and then test them in enumeration order, so the first match wins. Text
 * and check state go through Ask, whose time limit keeps a hung control from blocking the test for
 * good.
 */
#include "harness/ControlQueries.h"

#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kEditClass[] = L"Edit";
// The control lives in another process; if it does not answer in this time it is hung.
constexpr UINT kSendTimeoutMs = 5000;

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// A timeout or failure leaves result at 0, so callers see an empty text or an unchecked button,
// not an error.
LRESULT Ask(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    SendMessageTimeoutW(control, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                        &result);
    return static_cast<LRESULT>(result);
}

}  // namespace

std::vector<HWND> DescendantsOf(HWND root) {
    std::vector<HWND> windows;
    EnumChildWindows(root, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindDescendant(HWND root, const std::function<bool(HWND)>& matches) {
    for (HWND window : DescendantsOf(root)) {
        if (matches(window)) return window;
    }
    return nullptr;
}

HWND FindControl(HWND root, const std::wstring& className, const std::wstring& caption) {
    return FindDescendant(root, [&](HWND window) {
        return WindowClass(window) == className && WindowText(window) == caption;
    });
}

HWND FindEditBeside(HWND label) {
    RECT labelBounds;
    if (!GetWindowRect(label, &labelBounds)) return nullptr;
    for (HWND sibling : ChildWindowsOf(GetParent(label))) {
        RECT bounds;
        if (WindowClass(sibling) != kEditClass || !GetWindowRect(sibling, &bounds)) continue;
        // Comparing the box's middle lets the two differ in height: a label from 100 to 116
        // matches a box from 96 to 120, whose middle is 108.
        const LONG middle = (bounds.top + bounds.bottom) / 2;
        if (middle >= labelBounds.top && middle < labelBounds.bottom &&
            bounds.left > labelBounds.left) {
            return sibling;
        }
    }
    return nullptr;
}

std::wstring ControlText(HWND control) {
    const auto length = static_cast<std::size_t>(Ask(control, WM_GETTEXTLENGTH, 0, 0));
    std::wstring text(length + 1, L'\0');
    const auto copied = static_cast<std::size_t>(
        Ask(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())));
    // The text may change between the two messages, so the smaller count wins: with a length of 5
    // and 3 copied, 3 characters stay. This also cuts off the terminator.
    text.resize(copied < length ? copied : length);
    return text;
}

bool IsChecked(HWND button) {
    return Ask(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool HasStyle(HWND window, LONG_PTR style) {
    // With several bits in style, all of them must be set.
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) == style;
}

HWND FocusedWindowIn(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

}  // namespace hushpane::e2e
