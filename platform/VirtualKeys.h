#pragma once

#include <cstdint>

// The Windows virtual-key codes the program names, spelled out here so that the logic and the
// input-hook library's classifier build without windows.h; the Windows side checks them
// against windows.h. A code is a byte; it is held in the 16 bits Windows gives a virtual key,
// which compare cleanly with the signed hotkey field and the wider field a low-level hook
// hands over.
namespace hushpane {

inline constexpr std::uint16_t kVkReturn = 0x0D;
inline constexpr std::uint16_t kVkShift = 0x10;    // either Shift key
inline constexpr std::uint16_t kVkControl = 0x11;  // either Ctrl key
inline constexpr std::uint16_t kVkMenu = 0x12;     // either Alt key
inline constexpr std::uint16_t kVkPause = 0x13;
inline constexpr std::uint16_t kVkEscape = 0x1B;
inline constexpr std::uint16_t kVkSpace = 0x20;
// The digit and letter keys are the codes of their characters.
inline constexpr std::uint16_t kVk0 = 0x30;
inline constexpr std::uint16_t kVk9 = 0x39;
inline constexpr std::uint16_t kVkA = 0x41;
inline constexpr std::uint16_t kVkZ = 0x5A;
inline constexpr std::uint16_t kVkNumpad0 = 0x60;
inline constexpr std::uint16_t kVkNumpad1 = 0x61;
inline constexpr std::uint16_t kVkF1 = 0x70;
inline constexpr std::uint16_t kVkF4 = 0x73;
inline constexpr std::uint16_t kVkF11 = 0x7A;
inline constexpr std::uint16_t kVkF12 = 0x7B;
// The sided codes, which a low-level hook sees in place of the generic ones above.
inline constexpr std::uint16_t kVkLeftShift = 0xA0;
inline constexpr std::uint16_t kVkRightShift = 0xA1;
inline constexpr std::uint16_t kVkLeftControl = 0xA2;
inline constexpr std::uint16_t kVkRightControl = 0xA3;
inline constexpr std::uint16_t kVkLeftMenu = 0xA4;
inline constexpr std::uint16_t kVkRightMenu = 0xA5;

}  // namespace hushpane
