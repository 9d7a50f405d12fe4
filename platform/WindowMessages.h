#pragma once

#include <cstdint>

// Window message numbers and parameters the logic sends or reads, with their Windows values, so the
// logic needs no windows.h.
namespace hushpane::wm {

inline constexpr std::uint32_t kSize = 0x0005;         // WM_SIZE
inline constexpr std::uint32_t kClose = 0x0010;        // WM_CLOSE
inline constexpr std::uint32_t kSysCommand = 0x0112;   // WM_SYSCOMMAND
inline constexpr std::uint32_t kHotkey = 0x0312;       // WM_HOTKEY
inline constexpr std::uintptr_t kSizeRestored = 0;     // SIZE_RESTORED
inline constexpr std::uintptr_t kScMinimize = 0xF020;  // SC_MINIMIZE

}  // namespace hushpane::wm
