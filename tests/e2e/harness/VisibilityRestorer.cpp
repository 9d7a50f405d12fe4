#include "harness/VisibilityRestorer.h"

namespace hushpane::e2e {
namespace {

BOOL CALLBACK AddIfVisible(HWND window, LPARAM visible) {
    if (IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(visible)->push_back(window);
    return TRUE;
}

}  // namespace

VisibilityRestorer::VisibilityRestorer() {
    EnumWindows(AddIfVisible, reinterpret_cast<LPARAM>(&visible_));
}

VisibilityRestorer::~VisibilityRestorer() {
    for (HWND window : visible_) {
        // Without activating: the next test finds the focus where this one left it.
        if (IsWindow(window) && !IsWindowVisible(window)) ShowWindow(window, SW_SHOWNA);
    }
}

}  // namespace hushpane::e2e
