#pragma once

#include <string_view>

namespace hushpane {

// Whether the button with this tooltip (in the ANSI code page) stays in the notification area.
bool IsSparedTrayText(std::string_view ansiText);

}  // namespace hushpane
