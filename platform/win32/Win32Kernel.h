#pragma once

#include "platform/Kernel.h"

namespace hushpane::win32 {

class Win32Kernel : public Kernel {
  public:
    bool CreateSingleInstanceMutex(const char* name) override;
    std::string ExecutablePath() override;
    std::string CurrentDirectory() override;
};

}  // namespace hushpane::win32
