#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Types.h"

namespace hushpane {

// Hidden windows are listed as the handle's 32-bit value in unsigned decimal.
std::string WindowHandleToText(WindowHandle window);

// Reads such a text back into a handle the way Windows' LongToHandle does: the 32-bit
// value is sign-extended to the pointer width, which is how 64-bit Windows hands out
// handles. A text that is not a 32-bit unsigned number gives kNoWindow.
WindowHandle WindowHandleFromText(const std::string& text);

// Hidden notification-area buttons are listed as their command identifier in signed decimal.
// Nothing for a text that is not one.
std::optional<std::int32_t> TrayCommandFromText(const std::string& text);

}  // namespace hushpane
