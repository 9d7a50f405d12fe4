#pragma once

#include <windows.h>

#include "platform/Processes.h"

namespace hushpane::win32 {

// OpenProcess's shape: the adapter opens processes through one of these, so a test can hand
// it one that refuses rights as an older Windows does.
using ProcessOpener = HANDLE(WINAPI*)(DWORD access, BOOL inheritHandle, DWORD processId);

// Other processes through OpenProcess, VirtualAllocEx and ReadProcessMemory.
class Win32Processes : public Processes {
  public:
    explicit Win32Processes(ProcessOpener openProcess = &OpenProcess) : openProcess_(openProcess) {}

    // Opened with only the rights the notification-area pass needs: reserving and releasing
    // memory, reading it, and asking the process's bitness.
    std::unique_ptr<RemoteProcess> Open(std::uint32_t processId) override;
    bool SelfIs64Bit() override;

  private:
    ProcessOpener openProcess_;
};

}  // namespace hushpane::win32
