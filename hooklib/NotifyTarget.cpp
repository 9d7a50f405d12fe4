#include "hooklib/NotifyTarget.h"

#include <atomic>

#include "platform/HookProtocol.h"

namespace hushpane::hooklib {

namespace {

std::atomic<HWND> g_target{nullptr};
static_assert(std::atomic<HWND>::is_always_lock_free, "the hook proc must never block on it");

}  // namespace

void SetNotifyTarget(HWND window) {
    g_target.store(window);
}

void PostToTarget(const Notification& notification) {
    const HWND target = g_target.load();
    if (target == nullptr) {
        return;
    }
    // A failed post (window gone, queue full) only loses this one notification; the input
    // itself still goes through, so there is nothing better to do with the error.
    PostMessageW(target, notification.message, notification.wParam, notification.lParam);
}

}  // namespace hushpane::hooklib
