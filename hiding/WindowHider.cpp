#include "hiding/WindowHider.h"

#include <algorithm>
#include <string>
#include <utility>

#include "hiding/CloakedWindows.h"

namespace hushpane {
namespace {

// GetWindowTextA is given 255 as its limit, the terminating null included, so at most 254 title
// bytes are judged.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-getwindowtexta
constexpr int kTitleBufferSize = 255;
// The title of the shell's desktop window, which must never disappear.
constexpr const char* kDesktopWindowTitle = "Program Manager";

}  // namespace

void WindowHider::HideWindows(ClearedScreen& screen, bool hideFloating) {
    // A show's restacking still under way would only move hidden windows about.
    stack_.Stop();
    const WindowHandle foreground = windows_.GetForegroundWindow();
    // As the shell is now: one restarted since our start has a new taskbar.
    const ShellsOwnWindows shell(windows_);
    windows_.EnumerateTopLevelWindows([this, hideFloating, &shell, &screen](WindowHandle window) {
        if (const RecordedWindow* queued = ShowStillQueued(window)) {
            // Hidden only until its program catches up with the last show: taken again as it
            // was, whatever the filter says now, or it would come up on the cleared screen.
            screen.windows.push_back(*queued);
            return;
        }
        if (hideFloating) {
            ListAnyWindow(window, shell, screen);
        } else {
            ListTitledWindow(window, shell, screen);
        }
    });
    askedBack_.clear();
    if (foreground != kNoWindow &&
        std::any_of(screen.windows.begin(), screen.windows.end(),
                    [foreground](const RecordedWindow& w) { return w.handle == foreground; })) {
        screen.frontWindow = foreground;
    }
    // The record names every window before any goes, so a run that ends in between leaves
    // nothing hidden that the next run cannot find.
    recordBeforeHiding_();
    // Bottom of the stack first: hiding the active window makes the system activate the next,
    // so going from the top down would move the activation through every window in turn
    // (under Wine that tripled the time a hide press took). The list keeps the system's order.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-showwindow
    for (auto window = screen.windows.rbegin(); window != screen.windows.rend(); ++window) {
        windows_.ShowWindow(window->handle, ShowCommand::Hide);
    }
}

void WindowHider::ListTitledWindow(WindowHandle window, const ShellsOwnWindows& shell,
                                   ClearedScreen& screen) {
    ListIfEligible(window, /*spareUntitled=*/true, shell, screen);
}

void WindowHider::ListAnyWindow(WindowHandle window, const ShellsOwnWindows& shell,
                                ClearedScreen& screen) {
    ListIfEligible(window, /*spareUntitled=*/false, shell, screen);
}

void WindowHider::ListIfEligible(WindowHandle window, bool spareUntitled,
                                 const ShellsOwnWindows& shell, ClearedScreen& screen) {
    // A handle that names no window any more is not visible either.
    if (!windows_.IsWindowVisible(window)) return;
    const std::string title = windows_.GetWindowTextAnsi(window, kTitleBufferSize);
    if (spareUntitled && title.empty()) return;
    if (title == kDesktopWindowTitle) return;
    if (IsCloaked(windows_, window)) return;
    RecordedWindow recorded = RecordWindow(windows_, window);
    // The shell's taskbars and desktop are untitled, and must stay when untitled windows go.
    if (shell.Contains(recorded)) return;
    screen.windows.push_back(std::move(recorded));
}

void WindowHider::ShowWindows(ClearedScreen& screen, bool foregroundRight) {
    // Bottom of the stack first: where showing a window raises it (as under Wine), the windows
    // of one program then come up in their order by themselves. Each is asked to show as soon
    // as it is known to be ours, so its program starts on it while the rest are looked at.
    std::vector<WindowHandle> shown;
    std::vector<WindowHandle> taken;
    askedBack_.clear();
    WindowHandle front = kNoWindow;
    for (auto recorded = screen.windows.rbegin(); recorded != screen.windows.rend(); ++recorded) {
        // A handle the system has since given to another window keeps that window as it is.
        if (!IsSameWindow(windows_, *recorded)) continue;
        const WindowHandle window = recorded->handle;
        taken.push_back(window);
        // One still on the screen never went, or its program or the user brought it back: it
        // stays where it is. It is asked to show all the same, which changes nothing on a
        // visible window, so that a hide still waiting in a busy program's queue is undone.
        const bool stayedOnScreen = windows_.IsShown(window);
        windows_.ShowWindow(window, ShowCommand::ShowNoActivate);
        if (stayedOnScreen) continue;
        shown.push_back(window);
        askedBack_.push_back(*recorded);
        if (window == screen.frontWindow) front = window;
    }
    std::reverse(shown.begin(), shown.end());
    // The hide's own activations, the windows' programs meanwhile and the shows themselves may
    // have moved them.
    stack_.Start(shown, front, std::move(taken), foregroundRight);
    screen.windows.clear();
    screen.frontWindow = kNoWindow;
}

const RecordedWindow* WindowHider::ShowStillQueued(WindowHandle window) const {
    const auto asked = std::find_if(
        askedBack_.begin(), askedBack_.end(),
        [window](const RecordedWindow& recorded) { return recorded.handle == window; });
    if (asked == askedBack_.end() || !IsSameWindow(windows_, *asked) || windows_.IsShown(window)) {
        return nullptr;
    }
    return &*asked;
}

void WindowHider::ShowLeftoverWindows(const std::vector<RecordedWindow>& windows) {
    for (const RecordedWindow& recorded : windows) {
        if (!IsSameWindow(windows_, recorded)) continue;
        if (windows_.IsWindowVisible(recorded.handle)) continue;
        windows_.ShowWindow(recorded.handle, ShowCommand::ShowNoActivate);
    }
}

}  // namespace hushpane
