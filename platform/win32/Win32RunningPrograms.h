#pragma once

#include "platform/RunningPrograms.h"

namespace hushpane::win32 {

// The system's process list as a snapshot gives it: every process's executable file name,
// without opening any of them, so also those of programs with more rights than ours.
class Win32RunningPrograms : public RunningPrograms {
  public:
    std::vector<RunningProgram> List() override;
};

}  // namespace hushpane::win32
