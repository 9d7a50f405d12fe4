#pragma once

#include <string>

namespace hushpane {

// The caption a message box carries before the program has set its title: the executable's
// file name up to its first dot, every character after the first in lower case.
std::string DefaultApplicationTitle(const std::string& executablePath);

// The text of the error box: the message, with "." appended when its last byte sorts
// after ".".
std::string ErrorBoxText(const std::string& message);

}  // namespace hushpane
