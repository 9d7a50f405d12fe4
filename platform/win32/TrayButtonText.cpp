/*
 * Fetches a tooltip from the shell in one read and decodes just the bytes that arrived into a wide
 * string.
 */
#include "platform/win32/TrayButtonText.h"

#include <array>

namespace hushpane::win32 {

std::wstring TrayButtonTextFrom(std::span<const std::uint8_t> bytesRead) {
    std::wstring text;
    // Testing at + 1 leaves out an odd last byte and, unlike size() - 1, cannot wrap on an empty
    // span.
    for (std::size_t at = 0; at + 1 < bytesRead.size(); at += 2) {
        // Low byte first: 41 00 gives L'A'.
        const auto character = static_cast<wchar_t>(bytesRead[at] | (bytesRead[at + 1] << 8));
        if (character == L'\0') break;
        text.push_back(character);
    }
    return text;
}

std::wstring ReadTrayButtonText(const RemoteProcess& shell, std::uint64_t address) {
    std::array<std::uint8_t, kTrayTextReadBytes> bytes{};
    const std::size_t read = shell.Read(address, bytes.data(), bytes.size());
    // Never what the buffer held beyond what arrived.
    return TrayButtonTextFrom(std::span(bytes.data(), read));
}

}  // namespace hushpane::win32
