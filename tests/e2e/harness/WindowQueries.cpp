/*
 * Answers questions about windows and controls, mostly those of other processes, by three routes:
 * enumerating handles through a callback, sending the control a message with a time limit, and
 * reserving memory in the control's process for tab messages that carry a pointer. The finders
 * filter what the enumerations collect by process, class, caption or position. Nothing is cached,
 * so an answer describes the desktop at the moment of the call, and a returned handle may go stale
 * afterwards.
 */
#include "harness/WindowQueries.h"

#include <commctrl.h>

#include <functional>

#include "harness/RemoteBuffer.h"

namespace hushpane::e2e {
namespace {

// Longer than any title or class name the tests look at.
constexpr int kTextBufferLength = 1024;

using WindowVisitor = std::function<void(HWND)>;

// visitor is the address of a WindowVisitor local to the caller; it outlives these calls because
// EnumWindows returns only when the enumeration is over.
BOOL CALLBACK Visit(HWND window, LPARAM visitor) {
    (*reinterpret_cast<const WindowVisitor*>(visitor))(window);
    // FALSE would end the enumeration at this window.
    return TRUE;
}

constexpr wchar_t kEditClass[] = L"Edit";

BOOL CALLBACK Collect(HWND window, LPARAM windows) {
    reinterpret_cast<std::vector<HWND>*>(windows)->push_back(window);
    return TRUE;
}

// The control lives in another process; if it does not answer in this time it is hung.
constexpr UINT kSendTimeoutMs = 5000;
// Longer than any tab caption.
constexpr int kCaptionLength = 256;

// The control's answer, or nothing when it did not give one in time.
std::optional<LRESULT> Ask(HWND control, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR result = 0;
    // Zero here means that the call failed or timed out. The control's own answer arrives in
    // result, where 0 is a valid value, so the two are kept apart.
    if (SendMessageTimeoutW(control, message, wParam, lParam, SMTO_ABORTIFHUNG, kSendTimeoutMs,
                            &result) == 0) {
        return std::nullopt;
    }
    return static_cast<LRESULT>(result);
}

// Expects a buffer laid out as a TCITEMW followed by room for kCaptionLength characters, as
// FindTab reserves it. The item is written there, the control fills it in, and both parts are read
// back.
std::optional<std::wstring> TabCaption(HWND tabControl, const RemoteBuffer& buffer, int index) {
    constexpr std::size_t kTextOffset = sizeof(TCITEMW);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // The control follows this pointer, so it has to be an address in the control's process, not
    // in ours.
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
    // The whole field was read, so the text is cut at its first null: "General" keeps 7 of the 256
    // characters.
    caption.resize(caption.find(L'\0'));
    return caption;
}

// Pixels between the points tried; windows are far larger.
constexpr int kProbeStep = 40;

}  // namespace

DWORD ProcessOf(HWND window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

std::wstring WindowText(HWND window) {
    std::wstring text(kTextBufferLength, L'\0');
    // The result is 0 for an untitled window as well as on failure, and both give an empty string.
    // A title of 1024 characters or more is cut to 1023, as the null takes one place.
    const int length = GetWindowTextW(window, text.data(), kTextBufferLength);
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

std::wstring WindowClass(HWND window) {
    std::wstring name(kTextBufferLength, L'\0');
    const int length = GetClassNameW(window, name.data(), kTextBufferLength);
    name.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return name;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId) {
    std::vector<HWND> windows;
    const WindowVisitor visitor = [&](HWND window) {
        if (ProcessOf(window) == processId) windows.push_back(window);
    };
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&visitor));
    return windows;
}

std::vector<HWND> TopLevelWindowsOf(DWORD processId, const std::wstring& className) {
    std::vector<HWND> windows;
    for (HWND window : TopLevelWindowsOf(processId)) {
        if (WindowClass(window) == className) windows.push_back(window);
    }
    return windows;
}

HWND FindTopLevelWindow(DWORD processId, const std::wstring& className) {
    const std::vector<HWND> windows = TopLevelWindowsOf(processId, className);
    return windows.empty() ? nullptr : windows.front();
}

HWND FindVisibleWindowTitled(const std::wstring& part) {
    HWND found = nullptr;
    const WindowVisitor visitor = [&](HWND window) {
        // Visit cannot stop the enumeration early, so this null check is what keeps the first
        // match from being overwritten by later ones.
        if (found == nullptr && IsWindowVisible(window) &&
            WindowText(window).find(part) != std::wstring::npos) {
            found = window;
        }
    };
    EnumWindows(Visit, reinterpret_cast<LPARAM>(&visitor));
    return found;
}

std::vector<HWND> ChildWindowsOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::vector<HWND> DescendantsOf(HWND root) {
    std::vector<HWND> windows;
    // EnumChildWindows descends into children of children by itself, so Collect needs no
    // recursion.
    EnumChildWindows(root, Collect, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

HWND FindDescendant(HWND root, const std::function<bool(HWND)>& matches) {
    for (HWND window : DescendantsOf(root)) {
        if (matches(window)) return window;
    }
    return nullptr;
}

// Compares captions through WindowText, which suits labels and buttons; text typed into a control
// needs ControlText.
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
        const LONG middle = (bounds.top + bounds.bottom) / 2;
        // The box's vertical middle must fall within the label's height: a label from 100 to 120
        // accepts a box from 96 to 120, whose middle is 108. Left edges are compared, so a box
        // overlapping the label's right end still counts.
        if (middle >= labelBounds.top && middle < labelBounds.bottom &&
            bounds.left > labelBounds.left) {
            return sibling;
        }
    }
    return nullptr;
}

std::wstring ControlText(HWND control) {
    // No answer counts as length 0, which ends in an empty string.
    const auto length = static_cast<std::size_t>(Ask(control, WM_GETTEXTLENGTH, 0, 0).value_or(0));
    // WM_GETTEXT counts the terminating null in the size it is given, hence one character more
    // than the length.
    std::wstring text(length + 1, L'\0');
    const auto copied = static_cast<std::size_t>(
        Ask(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data())).value_or(0));
    // The text may change between the two messages: if it shrank, copied is the smaller and drops
    // the unused tail; otherwise length drops the null's place.
    text.resize(copied < length ? copied : length);
    return text;
}

bool IsChecked(HWND button) {
    // A control that does not answer reads as unchecked, and so does one in the indeterminate
    // state.
    return Ask(button, BM_GETCHECK, 0, 0).value_or(BST_UNCHECKED) == BST_CHECKED;
}

bool HasStyle(HWND window, LONG_PTR style) {
    // Every bit of style must be set, so a combined style such as WS_CAPTION does not match on one
    // of its parts.
    return (GetWindowLongPtrW(window, GWL_STYLE) & style) == style;
}

HWND FocusedWindowIn(HWND window) {
    GUITHREADINFO info{};
    // GetGUIThreadInfo fails unless the size is filled in first.
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return nullptr;
    return info.hwndFocus;
}

std::optional<int> FindTab(HWND tabControl, const std::wstring& caption) {
    const std::optional<LRESULT> count = Ask(tabControl, TCM_GETITEMCOUNT, 0, 0);
    if (!count) return std::nullopt;
    // One buffer serves all the tabs, each caption overwriting the one before.
    const RemoteBuffer buffer(ProcessOf(tabControl),
                              sizeof(TCITEMW) + kCaptionLength * sizeof(wchar_t));
    if (!buffer.reserved()) return std::nullopt;
    for (int index = 0; index < *count; ++index) {
        // A caption that could not be read is nullopt and equals no string, so that tab is passed
        // over. Of tabs with equal captions the first wins.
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
    // The rectangle is in the control's client coordinates, so its middle still has to be
    // converted: a tab from 2 to 62 across has its middle at 32, counted from the control's left
    // edge.
    POINT centre{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    if (!ClientToScreen(tabControl, &centre)) return std::nullopt;
    return centre;
}

int SelectedTab(HWND tabControl) {
    // -1 stands both for no selected tab and for a control that did not answer.
    return static_cast<int>(Ask(tabControl, TCM_GETCURSEL, 0, 0).value_or(-1));
}

std::optional<POINT> FindBareDesktopPoint() {
    RECT workArea;
    if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0)) return std::nullopt;
    // Tries a grid from the bottom row up, each row from right to left. With a work area of 1024
    // by 740 at the origin, the first point is (984,700), the next (944,700).
    for (LONG y = workArea.bottom - kProbeStep; y > workArea.top; y -= kProbeStep) {
        for (LONG x = workArea.right - kProbeStep; x > workArea.left; x -= kProbeStep) {
            const POINT point{x, y};
            if (WindowFromPoint(point) == GetDesktopWindow()) return point;
        }
    }
    return std::nullopt;
}

}  // namespace hushpane::e2e
