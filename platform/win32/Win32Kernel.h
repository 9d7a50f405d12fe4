/*
 * Gives the program its process facts and its single-instance check through Win32 calls.
 */
#pragma once

#include "platform/Kernel.h"

namespace hushpane::win32 {

class Win32Kernel : public Kernel {
  public:
    // False both when the mutex already exists and when it cannot be created.
    bool CreateSingleInstanceMutex(const char* name) override;
    std::string ExecutablePath() override;
    std::string CurrentDirectory() override;
    std::uint32_t CurrentProcessId() override;
    // Empty when the process cannot be opened or has ended.
    std::optional<std::uint64_t> ProcessStartTime(std::uint32_t processId) override;
};

}  // namespace hushpane::win32
