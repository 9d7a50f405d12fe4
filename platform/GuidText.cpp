/*
 * Matches the text against a fixed pattern while packing its hex digits into bytes, and gives up
 * at the first mismatch.
 */
#include "platform/GuidText.h"

namespace hushpane {

std::optional<std::array<std::uint8_t, 16>> GuidTextBytes(std::string_view text) {
    constexpr std::string_view kForm = "{00000000-0000-0000-0000-000000000000}";
    // Equal lengths keep kForm[i] in range below.
    if (text.size() != kForm.size()) return std::nullopt;
    std::array<std::uint8_t, 16> bytes{};
    std::size_t digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A 0 in the form takes any hex digit; braces and hyphens must match exactly.
        if (kForm[i] != '0') {
            if (c != kForm[i]) return std::nullopt;
            continue;
        }
        unsigned value = 0;
        if (c >= '0' && c <= '9') {
            value = static_cast<unsigned>(c - '0');
        } else if (c >= 'a' && c <= 'f') {
            value = static_cast<unsigned>(c - 'a' + 10);
        } else if (c >= 'A' && c <= 'F') {
            value = static_cast<unsigned>(c - 'A' + 10);
        } else {
            return std::nullopt;
        }
        // A pair's first digit moves to the high half: "3F" gives 0x03, then 0x3F.
        bytes[digits / 2] = static_cast<std::uint8_t>(bytes[digits / 2] << 4 | value);
        ++digits;
    }
    return bytes;
}

}  // namespace hushpane
