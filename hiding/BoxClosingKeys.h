#pragma once

#include <cstdint>

namespace hushpane {

// Whether the key the input-hook library reported, with its modifier code, is one a message
// box in front takes as its answer: Esc, Enter or Space on its own, or Alt+F4.
// https://learn.microsoft.com/en-us/windows/win32/dlgbox/dlgbox-programming-considerations
bool IsKeyThatClosesBox(std::int32_t modifier, std::int32_t key);

}  // namespace hushpane
