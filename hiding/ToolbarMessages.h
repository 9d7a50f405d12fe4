#pragma once

#include <cstdint>

// The toolbar (comctl32) messages the notification-area pass sends, with their Windows values,
// so the logic needs no windows.h or commctrl.h.
namespace hushpane::tb {

inline constexpr std::uint32_t kHideButton = 0x0404;      // TB_HIDEBUTTON
inline constexpr std::uint32_t kIsButtonHidden = 0x040C;  // TB_ISBUTTONHIDDEN
inline constexpr std::uint32_t kGetButton = 0x0417;       // TB_GETBUTTON
inline constexpr std::uint32_t kButtonCount = 0x0418;     // TB_BUTTONCOUNT

// TB_HIDEBUTTON's lParam.
inline constexpr std::intptr_t kHide = 1;
inline constexpr std::intptr_t kShow = 0;

}  // namespace hushpane::tb
