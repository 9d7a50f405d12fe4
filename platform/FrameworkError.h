#pragma once

#include <optional>
#include <string>

namespace hushpane {

// An error of the file and INI classes ("Cannot open file %s", "Unable to write to %s"). It
// abandons the operation; the handler boundary shows it in the error box and goes on.
struct FrameworkError {
    std::string message;
};

// What an operation that can fail that way gives back: nothing when it went through.
using FrameworkOutcome = std::optional<FrameworkError>;

}  // namespace hushpane
