#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace hushpane {

// Process-wide kernel facilities the start-up needs.
class Kernel {
  public:
    virtual ~Kernel() = default;

    // CreateMutexA, not owned. True when this call created the mutex; false when no handle
    // came back or the mutex already existed. The handle is kept until the process ends.
    virtual bool CreateSingleInstanceMutex(const char* name) = 0;
    // The full path of the running executable, UTF-8.
    virtual std::string ExecutablePath() = 0;
    // The process's current directory as it is now, UTF-8; empty when it cannot be read.
    virtual std::string CurrentDirectory() = 0;
    virtual std::uint32_t CurrentProcessId() = 0;
    // When the running process with that id was started, in the system's own units; nothing
    // when no process with that id is running. With the id it tells one run from a later
    // process that was given the same id.
    virtual std::optional<std::uint64_t> ProcessStartTime(std::uint32_t processId) = 0;
};

}  // namespace hushpane
