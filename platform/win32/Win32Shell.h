/*
 * Declares the adapter that opens documents through the Windows shell.
 */
#pragma once

#include "platform/Shell.h"

namespace hushpane::win32 {

class Win32Shell : public Shell {
  public:
    void OpenDocument(WindowHandle owner, const std::string& target) override;
};

}  // namespace hushpane::win32
