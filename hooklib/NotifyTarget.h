#pragma once

#include <windows.h>

#include "hooklib/InputClassifier.h"

namespace hushpane::hooklib {

// The window that receives notifications. Set by SetHook's caller thread, read by the hook
// thread; null means "report nothing".
void SetNotifyTarget(HWND window);

// Posts never wait on the target's thread, so a busy or hung program cannot hold up typing.
void PostToTarget(const Notification& notification);

}  // namespace hushpane::hooklib
