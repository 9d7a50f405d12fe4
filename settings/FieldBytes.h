#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/Files.h"

namespace hushpane {

// Reads a little-endian field at position into value. A file that ends inside the field
// replaces only the low-order bytes it has and leaves the rest of value as it was, so a
// short file neither fails the load nor invents bytes.
template <typename Value>
void ReadFieldBytes(FileStream& stream, std::uint64_t position, Value& value) {
    using Bits = std::make_unsigned_t<Value>;
    std::array<std::uint8_t, sizeof(Value)> bytes{};
    stream.Seek(position);
    const std::size_t bytesRead = stream.Read(bytes.data(), bytes.size());
    auto bits = static_cast<Bits>(value);
    for (std::size_t i = 0; i < bytesRead && i < bytes.size(); ++i) {
        const unsigned shift = 8 * static_cast<unsigned>(i);
        bits = static_cast<Bits>((bits & ~(Bits{0xFF} << shift)) | (Bits{bytes[i]} << shift));
    }
    value = static_cast<Value>(bits);
}

// Whether the file ends before position: it has no byte at position - 1.
inline bool EndsBefore(FileStream& stream, std::uint64_t position) {
    std::uint8_t lastByte = 0;
    stream.Seek(position - 1);
    return stream.Read(&lastByte, 1) == 0;
}

// Writes value little-endian at position. A short write is not reported: fields are copied
// without checks, and a later load simply reads back whatever the file holds.
template <typename Value>
void WriteFieldBytes(FileStream& stream, std::uint64_t position, Value value) {
    const auto bits = static_cast<std::make_unsigned_t<Value>>(value);
    std::array<std::uint8_t, sizeof(Value)> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    stream.Seek(position);
    stream.Write(bytes.data(), bytes.size());
}

}  // namespace hushpane
