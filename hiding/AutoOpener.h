#pragma once

#include "platform/Shell.h"
#include "settings/Settings.h"

namespace hushpane {

inline constexpr const char* kWebAddressPrefix = "http://";

// Ends a hide by opening the chosen file or web page.
class AutoOpener {
  public:
    explicit AutoOpener(Shell& shell) : shell_(shell) {}

    // The targets are taken as they stand, checked by nobody: a target the shell cannot open
    // is its business. True when a target was handed to the shell.
    bool OpenAfterHide(const Settings& settings, WindowHandle owner);

  private:
    Shell& shell_;
};

}  // namespace hushpane
