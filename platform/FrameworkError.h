#pragma once

#include <stdexcept>
#include <string>

namespace hushpane {

// An error of the file and INI classes ("Cannot open file %s", "Unable to write to %s"). It
// abandons the operation; the handler boundary shows it in the error box and goes on.
class FrameworkError : public std::runtime_error {
  public:
    explicit FrameworkError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace hushpane
