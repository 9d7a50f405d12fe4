#include "hiding/WindowHider.h"

#include <string>

#include "hiding/HandleText.h"

namespace hushpane {
namespace {

// GetWindowTextA is given 255 as its limit, so at most 254 title bytes are judged.
constexpr int kTitleBufferSize = 255;
// The title of the shell's desktop window, which must never disappear.
constexpr const char* kDesktopWindowTitle = "Program Manager";

}  // namespace

void WindowHider::SetWindowsHidden(bool hide, bool hideFloating) {
    if (!hide) {
        ShowHiddenWindows();
        return;
    }
    const std::size_t firstListed = state_.HiddenWindows.size();
    windows_.EnumerateTopLevelWindows([this, hideFloating](WindowHandle window) {
        if (hideFloating) {
            HideAnyWindow(window);
        } else {
            HideTitledWindow(window);
        }
    });
    // The record names every window before any goes, so a run that ends in between leaves
    // nothing hidden that the next run cannot find.
    recordBeforeHiding_();
    // Bottom of the stack first: hiding the active window makes the system activate the next,
    // so going from the top down would move the activation through every window in turn
    // (under Wine that tripled the time a hide press took). The list keeps the system's order.
    for (std::size_t i = state_.HiddenWindows.size(); i > firstListed; --i) {
        windows_.ShowWindow(WindowHandleFromText(state_.HiddenWindows[i - 1]), ShowCommand::Hide);
    }
}

void WindowHider::HideTitledWindow(WindowHandle window) {
    ListIfEligible(window, /*spareUntitled=*/true);
}

void WindowHider::HideAnyWindow(WindowHandle window) {
    // Untitled windows go too, so the taskbar itself has to be spared by handle.
    if (window == state_.TaskbarWnd && state_.TaskbarWnd != kNoWindow) return;
    ListIfEligible(window, /*spareUntitled=*/false);
}

void WindowHider::ListIfEligible(WindowHandle window, bool spareUntitled) {
    if (!windows_.IsWindow(window) || !windows_.IsWindowVisible(window)) return;
    const std::string title = windows_.GetWindowTextAnsi(window, kTitleBufferSize);
    if (spareUntitled && title.empty()) return;
    if (title == kDesktopWindowTitle) return;
    state_.HiddenWindows.push_back(WindowHandleToText(window));
}

void WindowHider::ShowHiddenWindows() {
    for (const std::string& entry : state_.HiddenWindows) {
        const WindowHandle window = WindowHandleFromText(entry);
        if (windows_.IsWindow(window)) windows_.ShowWindow(window, ShowCommand::Show);
    }
    state_.HiddenWindows.clear();
}

void WindowHider::ShowLeftoverWindows(const std::vector<RecordedWindow>& windows) {
    for (const RecordedWindow& recorded : windows) {
        // A handle the system has since given to another window keeps that window as it is.
        if (!windows_.IsWindow(recorded.handle)) continue;
        if (windows_.GetWindowProcessId(recorded.handle) != recorded.processId) continue;
        if (windows_.GetWindowClassName(recorded.handle) != recorded.className) continue;
        if (windows_.IsWindowVisible(recorded.handle)) continue;
        windows_.ShowWindow(recorded.handle, ShowCommand::Show);
    }
}

}  // namespace hushpane
