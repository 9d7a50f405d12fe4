/*
 * Records the top-level windows of given processes, derives from that record which should remain
 * visible after a hiding press, and compares a record with the live windows. Take fills the list,
 * the two AfterHiding methods return changed copies, and Differences asks the system again for
 * each recorded handle.
 */
#include "harness/WindowSnapshot.h"

#include "harness/ProgramFacts.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

const wchar_t* Describe(bool visible) {
    return visible ? L"visible" : L"hidden";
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
        // Visibility can only be taken away here: a window hidden in the snapshot stays hidden,
        // even if untitled.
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
    // Only recorded windows are looked at, so one opened since the snapshot is not reported. A
    // changed title is no difference either.
    for (const WindowState& expected : windows_) {
        const std::wstring name = L"\"" + expected.title + L"\" (" + expected.className + L")";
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

}  // namespace hushpane::e2e
