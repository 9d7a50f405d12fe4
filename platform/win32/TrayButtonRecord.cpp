/*
 * Picks the command and text address out of a raw button record copied from the shell's memory.
 * The reader fetches as many bytes as the layout says and hands the parser only those that
 * arrived; the parser decodes them at the layout's offsets, so the layout must match the shell's
 * bitness.
 */
#include "platform/win32/TrayButtonRecord.h"

#include <array>

namespace hushpane::win32 {
namespace {

constexpr std::size_t kCommandSize = 4;

// Windows lays records out little-endian on every processor it runs on.
std::uint64_t LittleEndian(const std::uint8_t* bytes, std::size_t count) {
    std::uint64_t value = 0;
    // Goes from the last byte down, so the first ends up lowest: 34 12 00 00 gives 0x1234.
    for (std::size_t i = count; i > 0; --i) value = (value << 8) | bytes[i - 1];
    return value;
}

}  // namespace

const TrayButtonLayout& TrayButtonLayoutFor(bool shellIs64Bit) {
    return shellIs64Bit ? kTrayButtonLayout64 : kTrayButtonLayout32;
}

std::optional<TrayButtonRecord> ParseTrayButtonRecord(std::span<const std::uint8_t> bytesRead,
                                                      const TrayButtonLayout& layout) {
    if (bytesRead.size() != layout.size) return std::nullopt;
    const std::uint8_t* bytes = bytesRead.data();
    const auto command =
        static_cast<std::uint32_t>(LittleEndian(bytes + layout.commandOffset, kCommandSize));
    // The signed cast restores a negative command: FF FF FF FF gives -1.
    return TrayButtonRecord{static_cast<std::int32_t>(command),
                            LittleEndian(bytes + layout.textAddressOffset, layout.textAddressSize)};
}

std::optional<TrayButtonRecord> ReadTrayButtonRecord(const RemoteProcess& shell,
                                                     std::uint64_t address,
                                                     const TrayButtonLayout& layout) {
    std::array<std::uint8_t, kLargestTrayButtonRecord> bytes{};
    // layout.size must not exceed kLargestTrayButtonRecord, or the read would run past the array.
    const std::size_t read = shell.Read(address, bytes.data(), layout.size);
    return ParseTrayButtonRecord(std::span(bytes.data(), read), layout);
}

}  // namespace hushpane::win32
