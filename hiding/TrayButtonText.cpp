#include "hiding/TrayButtonText.h"

#include <array>

namespace hushpane {
namespace {

// A notification icon's tooltip holds at most 128 UTF-16 characters with its NUL, so 255
// bytes cover every character it can have; the odd last byte is never part of one.
constexpr std::size_t kTextReadBytes = 255;

}  // namespace

std::u16string ReadTrayButtonText(RemoteProcess& shell, std::uint64_t address) {
    std::array<std::uint8_t, kTextReadBytes> bytes{};
    // A text near the end of the shell's memory arrives in part; only the whole characters
    // among the bytes that did arrive count, never what the buffer held before.
    const std::size_t read = shell.Read(address, bytes.data(), bytes.size());
    std::u16string text;
    for (std::size_t at = 0; at + 1 < read; at += 2) {
        const auto character = static_cast<char16_t>(bytes[at] | (bytes[at + 1] << 8));
        if (character == u'\0') break;
        text.push_back(character);
    }
    return text;
}

}  // namespace hushpane
