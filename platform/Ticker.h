#pragma once

#include <cstdint>
#include <functional>

namespace hushpane {

// A repeating tick on the user-interface thread, from whichever of our message loops is
// running. One per owner.
class Ticker {
  public:
    virtual ~Ticker() = default;

    // Starts ticking, or changes the interval and the call of a ticker that already runs.
    virtual void Start(std::uint32_t intervalMs, std::function<void()> onTick) = 0;
    virtual void Stop() = 0;
};

}  // namespace hushpane
