#pragma once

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
};

}  // namespace hushpane
