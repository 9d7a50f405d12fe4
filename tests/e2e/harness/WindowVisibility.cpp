/*
 * Keeps two kinds of record about windows: WindowSnapshot holds the title, class and visibility of
 * chosen processes' windows to compare with later, while VisibilityRestorer holds the handles of
 * all visible top-level windows to put them back on screen. Both query the system again when the
 * record is used, since windows may have closed meanwhile.
 */
#include "harness/WindowVisibility.h"

#include "harness/ProgramFacts.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

const wchar_t* Describe(bool visible) {
    return visible ? L"visible" : L"hidden";
}

// visible is the address of the restorer's vector, passed through EnumWindows.
BOOL CALLBACK AddIfVisible(HWND window, LPARAM visible) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(visible)->push_back(window);
    return TRUE;
}

}  // namespace

WindowSnapshot WindowSnapshot::Take(const std::vector<DWORD>& processIds) {
    WindowSnapshot snapshot;
    for (DWORD processId : processIds) {
        for (HWND window : TopLevelWindowsOf(processId)) {
            snapshot.windows_.push_back(
                {window, WindowText(window), WindowClass(window), IsWindowVisible(window) != 0});
        }
    }
    return snapshot;
}

WindowSnapshot WindowSnapshot::AfterHiding() const {
    WindowSnapshot hidden = *this;
    for (WindowState& state : hidden.windows_) {
        // A visible window titled "Notes" becomes hidden and a visible untitled one stays, but a
        // hidden window is never expected to appear.
        state.visible = state.visible && (state.title.empty() || state.title == kShellDesktopTitle);
    }
    return hidden;
}

WindowSnapshot WindowSnapshot::AfterHidingUntitledToo() const {
    WindowSnapshot hidden = *this;
    for (WindowState& state : hidden.windows_) {
        state.visible = state.visible && state.title == kShellDesktopTitle;
    }
    return hidden;
}

std::wstring WindowSnapshot::Differences() const {
    std::wstring differences;
    for (const WindowState& expected : windows_) {
        const std::wstring name = L"\"" + expected.title + L"\" (" + expected.className + L")";
        // Checked first because a destroyed window would otherwise read as merely hidden, and
        // match a record that expects it hidden.
        if (!IsWindow(expected.window)) {
            differences += name + L": gone\n";
            continue;
        }
        const bool visible = IsWindowVisible(expected.window) != 0;
        if (visible != expected.visible) {
            differences += name + L": " + Describe(visible) + L", expected " +
                           Describe(expected.visible) + L"\n";
        }
    }
    return differences;
}

VisibilityRestorer::VisibilityRestorer() {
    EnumWindows(AddIfVisible, reinterpret_cast<LPARAM>(&visible_));
}

VisibilityRestorer::~VisibilityRestorer() {
    // Windows already hidden at construction are not in the list, so they stay hidden.
    for (HWND window : visible_) {
        // Without activating: the next test finds the focus where this one left it.
        if (IsWindow(window) && !IsWindowVisible(window)) ShowWindow(window, SW_SHOWNA);
    }
}

}  // namespace hushpane::e2e
