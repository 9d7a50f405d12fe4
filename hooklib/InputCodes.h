#pragma once

#include <cstdint>

// The Windows numbers for the input the classifier deals with, spelled out here so that the
// classifier builds and is tested without windows.h. The DLL checks them against windows.h.
namespace hushpane::hooklib {

inline constexpr std::uint32_t kKeyDownMessage = 0x0100;           // WM_KEYDOWN
inline constexpr std::uint32_t kKeyUpMessage = 0x0101;             // WM_KEYUP
inline constexpr std::uint32_t kSysKeyDownMessage = 0x0104;        // WM_SYSKEYDOWN (Alt held)
inline constexpr std::uint32_t kSysKeyUpMessage = 0x0105;          // WM_SYSKEYUP
inline constexpr std::uint32_t kMiddleButtonDownMessage = 0x0207;  // WM_MBUTTONDOWN

// Virtual-key codes are bytes; a low-level hook hands them over in a wider field.
inline constexpr std::uint32_t kVirtualKeyCount = 256;

inline constexpr std::uint32_t kVkShift = 0x10;
inline constexpr std::uint32_t kVkControl = 0x11;
inline constexpr std::uint32_t kVkMenu = 0x12;  // Alt
inline constexpr std::uint32_t kVkLeftShift = 0xA0;
inline constexpr std::uint32_t kVkRightShift = 0xA1;
inline constexpr std::uint32_t kVkLeftControl = 0xA2;
inline constexpr std::uint32_t kVkRightControl = 0xA3;
inline constexpr std::uint32_t kVkLeftMenu = 0xA4;
inline constexpr std::uint32_t kVkRightMenu = 0xA5;

}  // namespace hushpane::hooklib
