#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/win32/RemoteProcess.h"

namespace hushpane::win32 {

// A notification icon's tooltip holds at most 128 UTF-16 characters with its NUL, so 255
// bytes cover every character it can have; the odd last byte is never part of one.
inline constexpr std::size_t kTrayTextReadBytes = 255;

// The UTF-16 text among the bytes read of it, up to its first NUL. A text near the end of the
// shell's memory arrives in part: only the whole characters among the bytes that did arrive
// count.
std::wstring TrayButtonTextFrom(std::span<const std::uint8_t> bytesRead);

// The button's tooltip text at address in the shell, from one read of at most
// kTrayTextReadBytes. Empty when nothing can be read.
std::wstring ReadTrayButtonText(const RemoteProcess& shell, std::uint64_t address);

}  // namespace hushpane::win32
