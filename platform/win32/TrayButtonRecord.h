#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/win32/RemoteProcess.h"

namespace hushpane::win32 {

// Where the fields we use sit in the TBBUTTON that TB_GETBUTTON copies into the shell's
// buffer. The record has the layout of the shell's bitness, not ours: a 64-bit TBBUTTON pads
// its two state bytes out to 8 before the pointer-sized dwData and iString.
struct TrayButtonLayout {
    std::size_t size;
    std::size_t commandOffset;
    std::size_t textAddressOffset;
    std::size_t textAddressSize;
};

inline constexpr TrayButtonLayout kTrayButtonLayout32{20, 4, 16, 4};
inline constexpr TrayButtonLayout kTrayButtonLayout64{32, 4, 24, 8};
inline constexpr std::size_t kLargestTrayButtonRecord = kTrayButtonLayout64.size;

const TrayButtonLayout& TrayButtonLayoutFor(bool shellIs64Bit);

// One button as the shell's record describes it.
struct TrayButtonRecord {
    std::int32_t command;       // idCommand
    std::uint64_t textAddress;  // iString: the tooltip text, in the shell's memory

    bool operator==(const TrayButtonRecord&) const = default;
};

// The record among the bytes read of it, laid out as layout says; nothing unless they are the
// whole record: a part-read record would pair this button with what an earlier one left in our
// copy.
std::optional<TrayButtonRecord> ParseTrayButtonRecord(std::span<const std::uint8_t> bytesRead,
                                                      const TrayButtonLayout& layout);

// The record at address in the shell, or nothing when it cannot be read whole.
std::optional<TrayButtonRecord> ReadTrayButtonRecord(const RemoteProcess& shell,
                                                     std::uint64_t address,
                                                     const TrayButtonLayout& layout);

}  // namespace hushpane::win32
