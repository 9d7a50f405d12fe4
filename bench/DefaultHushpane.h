#pragma once

#include <string>

#include "harness/HushpaneProgram.h"

namespace hushpane::bench {

// Hushpane.exe and its hook library installed in a folder of their own with the default
// Uenroll.dat the build writes beside them, then started there, as a user who just unpacked
// the program would start it.
class DefaultHushpane {
  public:
    DefaultHushpane();

    // Empty when the install is complete, else what went wrong.
    const std::wstring& problem() const { return problem_; }
    e2e::HushpaneProcess& process() { return process_; }

  private:
    e2e::HushpaneInstall install_{e2e::HookLibrary::Real};
    std::wstring problem_;
    // Started last, once its folder holds everything it reads at start.
    e2e::HushpaneProcess process_;
};

}  // namespace hushpane::bench
