/*
 * Copies one toolbar button's record out of the shell's memory and decodes its command and text
 * address, using the layout for the shell's bitness.
 */
#include "hiding/TrayButtonRecord.h"

#include <array>

namespace hushpane {
namespace {

constexpr std::size_t kCommandSize = 4;
// No layout passed in may be larger: the read fills a buffer of this size.
constexpr std::size_t kLargestRecord = kTrayButtonLayout64.size;

// Windows lays records out little-endian on every processor it runs on.
std::uint64_t LittleEndian(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t value = 0;
    // Last byte first, so byte 0 ends lowest: 04 01 gives 0x01, then 0x0104.
    for (std::size_t i = count; i > 0; --i) value = (value << 8) | bytes[i - 1];
    return value;
}

}  // namespace

const TrayButtonLayout& TrayButtonLayoutFor(bool shellIs64Bit) {
    return shellIs64Bit ? kTrayButtonLayout64 : kTrayButtonLayout32;
}

std::optional<TrayButtonRecord> ReadTrayButtonRecord(RemoteProcess& shell, std::uint64_t address,
                                                     const TrayButtonLayout& layout) {
    std::array<std::uint8_t, kLargestRecord> bytes{};
    // A partial read is refused, as the buffer's zeros would pass for record data.
    if (shell.Read(address, bytes.data(), layout.size) != layout.size) return std::nullopt;
    const auto command =
        static_cast<std::uint32_t>(LittleEndian(bytes.data() + layout.commandOffset, kCommandSize));
    // The text address is valid only in the shell; ReadTrayButtonText reads through it.
    return TrayButtonRecord{
        static_cast<std::int32_t>(command),
        LittleEndian(bytes.data() + layout.textAddressOffset, layout.textAddressSize)};
}

}  // namespace hushpane
