#pragma once

#include <windows.h>

namespace hushpane::hooklib {

// Holds an SRW lock exclusively for one scope. Chosen over std::mutex because locking it
// cannot throw, and nothing may throw out of the DLL's C export.
class ExclusiveLock {
  public:
    explicit ExclusiveLock(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
    ~ExclusiveLock() { ReleaseSRWLockExclusive(&lock_); }

    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  private:
    SRWLOCK& lock_;
};

}  // namespace hushpane::hooklib
