/*
 * Reads and sets the stacking order of windows, checks where the foreground and focus are, and
 * words these states for failure messages. An order is a vector of handles, front first, which is
 * the form that VisibleFrontToBack returns and that StackFrontToBack, ProcessChanges and
 * DescribeOrder take.
 */
#include "harness/WindowStack.h"

#include <algorithm>
#include <sstream>

#include "harness/WindowQueries.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

// With these flags SetWindowPos ignores the zero position and size it is passed, and leaves owner
// windows where they are in the stack.
constexpr UINT kKeepPlaceAndFocus = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER;

std::string Title(HWND window) {
    if (window == nullptr) return "(none)";
    std::ostringstream title;
    title << '"' << win32::Narrow(WindowText(window)) << '"';
    return title.str();
}

std::string DescribeRect(const RECT& rect) {
    std::ostringstream text;
    text << '(' << rect.left << ',' << rect.top << ")-(" << rect.right << ',' << rect.bottom << ')';
    return text.str();
}

}  // namespace

std::vector<HWND> VisibleFrontToBack(const std::vector<HWND>& among) {
    std::vector<HWND> order;
    // Walks the system's own stack and filters it, so the order of among has no influence on the
    // result.
    for (HWND window = GetTopWindow(nullptr); window != nullptr;
         window = GetWindow(window, GW_HWNDNEXT)) {
        if (IsWindowVisible(window) &&
            std::find(among.begin(), among.end(), window) != among.end()) {
            order.push_back(window);
        }
    }
    return order;
}

bool StackFrontToBack(const std::vector<HWND>& order) {
    // The first window is placed at the top and each later one directly behind its predecessor. A
    // refusal ends the loop with the earlier windows already moved.
    HWND above = HWND_TOP;
    for (HWND window : order) {
        if (!SetWindowPos(window, above, 0, 0, 0, 0, kKeepPlaceAndFocus)) return false;
        above = window;
    }
    return true;
}

int ProcessChanges(const std::vector<HWND>& order) {
    int changes = 0;
    // Compares neighbours only: processes A, A, B give 1 and A, B, A give 2. Fewer than two
    // windows give 0.
    for (std::size_t i = 1; i < order.size(); ++i) {
        if (ProcessOf(order[i]) != ProcessOf(order[i - 1])) ++changes;
    }
    return changes;
}

bool HasForegroundAndFocus(HWND window) {
    if (window == nullptr || GetForegroundWindow() != window) return false;
    const HWND focus = FocusedWindowIn(window);
    // IsChild accepts a control at any depth; with no focus at all both tests fail.
    return focus == window || IsChild(window, focus);
}

bool Placement::operator==(const Placement& other) const {
    return minimized == other.minimized && maximized == other.maximized &&
           EqualRect(&restored, &other.restored);
}

Placement PlacementOf(HWND window) {
    WINDOWPLACEMENT placement{};
    placement.length = sizeof(placement);
    GetWindowPlacement(window, &placement);
    // rcNormalPosition is kept even while the window is minimised or maximised. It can be in
    // workspace coordinates, so compare it with another Placement rather than with GetWindowRect.
    return {IsIconic(window) != 0, IsZoomed(window) != 0, placement.rcNormalPosition};
}

std::string Describe(const Placement& placement) {
    std::ostringstream text;
    if (placement.minimized) text << "minimised, ";
    if (placement.maximized) text << "maximised, ";
    text << "restored at " << DescribeRect(placement.restored);
    return text.str();
}

std::string DescribeOrder(const std::vector<HWND>& order) {
    std::ostringstream text;
    text << '[';
    for (std::size_t i = 0; i < order.size(); ++i) text << (i == 0 ? "" : ", ") << Title(order[i]);
    text << ']';
    return text.str();
}

std::string DescribeForeground() {
    const HWND foreground = GetForegroundWindow();
    std::ostringstream text;
    char className[256] = {};
    if (foreground != nullptr) GetClassNameA(foreground, className, sizeof(className));
    // Without a foreground window this stays 0 and className stays empty, so the message can still
    // be put together.
    DWORD processId = 0;
    GetWindowThreadProcessId(foreground, &processId);
    text << "foreground " << Title(foreground) << " (class " << className << ", process "
         << processId << "), focus "
         << (foreground == nullptr ? "(none)" : Title(FocusedWindowIn(foreground)));
    return text.str();
}

}  // namespace hushpane::e2e
