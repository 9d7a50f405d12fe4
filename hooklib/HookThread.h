#pragma once

#include <windows.h>

#include "platform/win32/Owners.h"

namespace hushpane::hooklib {

using win32::UniqueHandle;
using win32::UniqueHook;
using win32::UniqueModule;

// The thread that owns the low-level hooks. Windows calls a low-level hook on the thread that
// installed it, from that thread's message loop, and a hook that takes longer than the system's
// limit (LowLevelHooksTimeout) is passed over, and from Windows 7 on silently taken off. A
// thread of our own that does nothing else keeps typing responsive and the hooks in place
// however busy the program's threads are.
// https://learn.microsoft.com/en-us/windows/win32/winmsg/lowlevelkeyboardproc
// https://learn.microsoft.com/en-us/windows/win32/winmsg/lowlevelmouseproc
class HookThread {
  public:
    HookThread() = default;
    HookThread(const HookThread&) = delete;
    HookThread& operator=(const HookThread&) = delete;

    // Returns once the hooks are installed (true) or have failed to install (false).
    bool Start();

    // Removes the hooks and joins the thread. False only if the thread could not be told to
    // stop; it then keeps running, and keeps the DLL loaded, until the process ends.
    bool Stop();

    bool IsRunning() const { return static_cast<bool>(thread_); }

  private:
    UniqueHandle thread_;
    DWORD threadId_ = 0;
};

}  // namespace hushpane::hooklib
