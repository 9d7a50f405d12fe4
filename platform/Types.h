#pragma once

#include <cstdint>

namespace hushpane {

// A window handle carried as the pointer-sized integer Windows gives us, so the logic can
// hold, compare and print handles without windows.h.
using WindowHandle = std::uintptr_t;
inline constexpr WindowHandle kNoWindow = 0;

// One message as a message loop takes it from the thread's queue.
struct QueuedMessage {
    WindowHandle window = kNoWindow;
    std::uint32_t message = 0;
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
};

}  // namespace hushpane
