#pragma once

#include <cstdint>

// The Windows message numbers for the input the classifier deals with, spelled out here so that
// the classifier builds and is tested without windows.h; the key codes it names are those of
// platform/VirtualKeys.h. The DLL checks both against windows.h.
namespace hushpane::hooklib {

inline constexpr std::uint32_t kKeyDownMessage = 0x0100;           // WM_KEYDOWN
inline constexpr std::uint32_t kKeyUpMessage = 0x0101;             // WM_KEYUP
inline constexpr std::uint32_t kSysKeyDownMessage = 0x0104;        // WM_SYSKEYDOWN (Alt held)
inline constexpr std::uint32_t kSysKeyUpMessage = 0x0105;          // WM_SYSKEYUP
inline constexpr std::uint32_t kLeftButtonDownMessage = 0x0201;    // WM_LBUTTONDOWN
inline constexpr std::uint32_t kRightButtonDownMessage = 0x0204;   // WM_RBUTTONDOWN
inline constexpr std::uint32_t kMiddleButtonDownMessage = 0x0207;  // WM_MBUTTONDOWN
inline constexpr std::uint32_t kXButtonDownMessage = 0x020B;       // WM_XBUTTONDOWN

// Virtual-key codes are bytes; a low-level hook hands them over in a wider field.
inline constexpr std::uint32_t kVirtualKeyCount = 256;

}  // namespace hushpane::hooklib
