#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace hushpane {

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", the only form in which the shell writes an icon's
// GUID, as its sixteen bytes in the order the text gives them; nothing for any other text.
std::optional<std::array<std::uint8_t, 16>> GuidTextBytes(std::string_view text);

}  // namespace hushpane
