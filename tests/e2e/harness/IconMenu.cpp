/*
 * Opens the notification-area menu with simulated mouse input, then polls for a visible popup
 * window of the given process.
 */
#include "harness/IconMenu.h"

#include <optional>

#include "harness/NotificationArea.h"
#include "harness/UserInput.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kPopupMenuClass[] = L"#32768";

}  // namespace

HWND OpenIconMenu(DWORD processId) {
    const std::optional<POINT> icon = OnlyNotificationIcon();
    if (!icon || !MoveMouseTo(*icon) || !ClickMouse(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP)) {
        return nullptr;
    }
    HWND menu = nullptr;
    WaitUntil([&] {
        menu = FindTopLevelWindow(processId, kPopupMenuClass);
        return menu != nullptr && IsWindowVisible(menu);
    });
    // The wait's result is dropped, so a menu found but still not visible at the timeout is turned
    // away here.
    return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

}  // namespace hushpane::e2e
