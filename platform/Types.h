#pragma once

#include <cstdint>

namespace hushpane {

// A window handle carried as the pointer-sized integer Windows gives us, so the logic can
// hold, compare and print handles without windows.h.
//
// Only the low 32 bits of a window handle are significant, the same in 32- and 64-bit processes,
// and 64-bit code widens them with sign extension (LongToHandle). Every handle from Windows has
// that form, so a handle compares, and comes back from the record, the same in either build.
// https://learn.microsoft.com/en-us/windows/win32/winprog64/interprocess-communication
using WindowHandle = std::uintptr_t;
inline constexpr WindowHandle kNoWindow = 0;

// The 32 significant bits, as the record of hidden windows writes them.
constexpr std::uint32_t HandleBits(WindowHandle window) {
    return static_cast<std::uint32_t>(window);
}
// The handle those bits name, widened as LongToHandle does.
constexpr WindowHandle HandleFromBits(std::uint32_t bits) {
    return static_cast<WindowHandle>(static_cast<std::intptr_t>(static_cast<std::int32_t>(bits)));
}

// One message as a message loop takes it from the thread's queue.
struct QueuedMessage {
    WindowHandle window = kNoWindow;
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    // The system's millisecond tick when it was posted (GetMessageTime); for WM_HOTKEY, when
    // its key went down.
    std::uint32_t time = 0;
};

}  // namespace hushpane
