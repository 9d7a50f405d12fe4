#pragma once

#include <optional>
#include <string>

#include "platform/FileDialogs.h"

namespace hushpane::fake {

// The file the user picks next in the file-open dialog; nothing means Cancel.
class FakeFileDialogs : public FileDialogs {
  public:
    std::optional<std::string> nextChoice;
    int shown = 0;
    std::optional<std::string> ChooseFileToOpen(WindowHandle /*owner*/) override {
        ++shown;
        return nextChoice;
    }
};

}  // namespace hushpane::fake
