#pragma once

#include "platform/Processes.h"

namespace hushpane::win32 {

// Other processes through OpenProcess, VirtualAllocEx and ReadProcessMemory.
class Win32Processes : public Processes {
  public:
    // Opened with only the rights the notification-area pass needs: reserving and releasing
    // memory, reading it, and asking the process's bitness.
    std::unique_ptr<RemoteProcess> Open(std::uint32_t processId) override;
    bool SelfIs64Bit() override;
};

}  // namespace hushpane::win32
