/*
 * Declares the dialog that yields a chosen file's path, or nothing.
 */
#pragma once

#include "platform/FileDialogs.h"

namespace hushpane::win32 {

class Win32FileDialogs : public FileDialogs {
  public:
    std::optional<std::string> ChooseFileToOpen(WindowHandle owner) override;
};

}  // namespace hushpane::win32
