#include "hooklib/HookController.h"

#include "hooklib/HookThread.h"
#include "hooklib/NotifyTarget.h"
#include "platform/win32/ExclusiveLock.h"

namespace hushpane::hooklib {

namespace {

// Guards starting and stopping only; the hook procedures never take it, so holding it while
// waiting for the hook thread cannot deadlock.
CRITICAL_SECTION g_lock;
HookThread g_hookThread;

}  // namespace

void CreateHookControllerLock() {
    InitializeCriticalSection(&g_lock);
}

void DeleteHookControllerLock() {
    DeleteCriticalSection(&g_lock);
}

bool EnableHook(HWND target) {
    const win32::ExclusiveLock lock(g_lock);
    // Set first, so the very first events after the hooks go in are reported.
    SetNotifyTarget(target);
    if (g_hookThread.Start()) {
        return true;
    }
    SetNotifyTarget(nullptr);
    return false;
}

bool DisableHook() {
    const win32::ExclusiveLock lock(g_lock);
    SetNotifyTarget(nullptr);
    return g_hookThread.Stop();
}

}  // namespace hushpane::hooklib
