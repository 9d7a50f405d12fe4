#pragma once

#include <optional>
#include <string>

#include "platform/Types.h"

namespace hushpane {

class FileDialogs {
  public:
    virtual ~FileDialogs() = default;

    // The file-open dialog with the system's defaults: no filter, no title, no initial folder.
    // The chosen full path in the ANSI code page, or nothing when the user cancels.
    virtual std::optional<std::string> ChooseFileToOpen(WindowHandle owner) = 0;
};

}  // namespace hushpane
