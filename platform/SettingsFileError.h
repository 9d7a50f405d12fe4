#pragma once

#include <optional>
#include <string>

namespace hushpane {

// Reading or writing a settings file failed ("Cannot open file %s", "Unable to write to %s"). It
// abandons the operation; the handler boundary shows it in the error box and goes on.
struct SettingsFileError {
    std::string message;
};

// What an operation that can fail that way gives back: nothing when it went through.
using SettingsFileOutcome = std::optional<SettingsFileError>;

}  // namespace hushpane
