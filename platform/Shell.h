#pragma once

#include <string>

#include "platform/Types.h"

namespace hushpane {

class Shell {
  public:
    virtual ~Shell() = default;

    // Opens a document or web address with its associated program ("open", no parameters,
    // no directory, shown normally). target is in the ANSI code page. Returns at once: the
    // shell can take seconds to start a browser, and the next press must not wait for it.
    virtual void OpenDocument(WindowHandle owner, const std::string& target) = 0;
};

}  // namespace hushpane
