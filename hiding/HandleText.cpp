/*
 * Writes window handles as decimal text and reads handles and tray commands back, refusing text
 * that is not wholly one number.
 */
#include "hiding/HandleText.h"

#include <charconv>
#include <cstdint>

namespace hushpane {

std::string WindowHandleToText(WindowHandle window) {
    return std::to_string(static_cast<std::uint32_t>(window));
}

WindowHandle WindowHandleFromText(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // "12x" parses as 12 without an error; only the check on stop refuses it.
    if (error != std::errc() || stop != end || text.empty()) return kNoWindow;
    // 4294967295 becomes -1 as 32 bits, then a pointer-wide -1.
    return static_cast<WindowHandle>(static_cast<std::intptr_t>(static_cast<std::int32_t>(value)));
}

std::optional<std::int32_t> TrayCommandFromText(const std::string& text) {
    std::int32_t command = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, command);
    if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
    return command;
}

}  // namespace hushpane
