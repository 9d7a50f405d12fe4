#include "hiding/TrayHider.h"

namespace hushpane {

void TrayHider::FindTrayWindows() {
    WindowHandle window = windows_.FindTopLevelWindow(kTaskbarClass);
    state_.TaskbarWnd = window;
    window = windows_.FindChildWindow(window, kTrayNotifyClass);
    window = windows_.FindChildWindow(window, kSysPagerClass);
    state_.TrayToolbarWnd = windows_.FindChildWindow(window, kToolbarClass);
}

}  // namespace hushpane
