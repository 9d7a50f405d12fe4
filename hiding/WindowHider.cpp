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
    windows_.EnumerateTopLevelWindows([this, hideFloating](WindowHandle window) {
        if (hideFloating) {
            HideAnyWindow(window);
        } else {
            HideTitledWindow(window);
        }
    });
}

bool WindowHider::HideTitledWindow(WindowHandle window) {
    return HideIfEligible(window, /*spareUntitled=*/true);
}

bool WindowHider::HideAnyWindow(WindowHandle window) {
    // Untitled windows go too, so the taskbar itself has to be spared by handle.
    if (window == state_.TaskbarWnd && state_.TaskbarWnd != kNoWindow) return true;
    return HideIfEligible(window, /*spareUntitled=*/false);
}

bool WindowHider::HideIfEligible(WindowHandle window, bool spareUntitled) {
    if (!windows_.IsWindow(window) || !windows_.IsWindowVisible(window)) return true;
    const std::string title = windows_.GetWindowTextAnsi(window, kTitleBufferSize);
    if (spareUntitled && title.empty()) return true;
    if (title == kDesktopWindowTitle) return true;
    state_.HiddenWindows.push_back(WindowHandleToText(window));
    windows_.ShowWindow(window, ShowCommand::Hide);
    return true;
}

void WindowHider::ShowHiddenWindows() {
    for (const std::string& entry : state_.HiddenWindows) {
        const WindowHandle window = WindowHandleFromText(entry);
        if (windows_.IsWindow(window)) windows_.ShowWindow(window, ShowCommand::Show);
    }
    state_.HiddenWindows.clear();
}

}  // namespace hushpane
