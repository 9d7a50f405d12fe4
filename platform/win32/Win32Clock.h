/*
 * Declares a clock that gives its reading as a 32-bit number.
 */
#pragma once

#include "platform/Clock.h"

namespace hushpane::win32 {

class Win32Clock : public Clock {
  public:
    std::uint32_t Now() override;
};

}  // namespace hushpane::win32
