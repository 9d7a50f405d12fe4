#include "harness/NotificationIcon.h"

#include <optional>

#include "harness/Input.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
// Wine's taskbar leaves this much room around each small icon.
constexpr int kIconBorder = 2;

constexpr wchar_t kPopupMenuClass[] = L"#32768";

}  // namespace

std::optional<POINT> OnlyNotificationIcon() {
    // On a loaded machine the virtual desktop's taskbar can take a while to come up.
    HWND taskbar = nullptr;
    RECT bounds;
    if (!WaitUntil([&] {
            taskbar = FindWindowW(kTaskbarClass, nullptr);
            return taskbar != nullptr && IsWindowVisible(taskbar) &&
                   GetWindowRect(taskbar, &bounds);
        })) {
        return std::nullopt;
    }
    const int slotWidth = GetSystemMetrics(SM_CXSMICON) + 2 * kIconBorder;
    return POINT{bounds.right - slotWidth / 2, (bounds.top + bounds.bottom) / 2};
}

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
    return menu != nullptr && IsWindowVisible(menu) ? menu : nullptr;
}

}  // namespace hushpane::e2e
