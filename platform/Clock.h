#pragma once

#include <cstdint>

namespace hushpane {

// The system's millisecond tick, which wraps after about 49 days: compare two ticks only by
// their difference.
class Clock {
  public:
    virtual ~Clock() = default;

    virtual std::uint32_t Now() = 0;
};

// Whether tick a comes after tick b, across a wrap of the counter too.
inline bool IsLater(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) > 0;
}

}  // namespace hushpane
