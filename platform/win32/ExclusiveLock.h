#pragma once

#include <windows.h>

namespace hushpane::win32 {

// Holds a critical section for one scope. A critical section rather than an SRW lock because
// the program and its hook library must run on Windows XP, which has no SRW locks.
class ExclusiveLock {
  public:
    explicit ExclusiveLock(CRITICAL_SECTION& lock) : lock_(lock) { EnterCriticalSection(&lock_); }
    ~ExclusiveLock() { LeaveCriticalSection(&lock_); }

    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  private:
    CRITICAL_SECTION& lock_;
};

}  // namespace hushpane::win32
