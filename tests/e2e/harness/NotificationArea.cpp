#include "harness/NotificationArea.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
// Wine's taskbar leaves this much room around each small icon.
constexpr int kIconBorder = 2;

}  // namespace

std::optional<POINT> OnlyNotificationIcon() {
    const HWND taskbar = FindWindowW(kTaskbarClass, nullptr);
    RECT bounds;
    if (taskbar == nullptr || !IsWindowVisible(taskbar) || !GetWindowRect(taskbar, &bounds)) {
        return std::nullopt;
    }
    const int slotWidth = GetSystemMetrics(SM_CXSMICON) + 2 * kIconBorder;
    return POINT{bounds.right - slotWidth / 2, (bounds.top + bounds.bottom) / 2};
}

}  // namespace hushpane::e2e
