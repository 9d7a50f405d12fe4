#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace hushpane {

// A repeating tick on the user-interface thread, from whichever of our message loops is
// running. It stops when it goes.
class Ticker {
  public:
    virtual ~Ticker() = default;

    // Starts ticking, or changes the interval and the call of a ticker that already runs.
    virtual void Start(std::uint32_t intervalMs, std::function<void()> onTick) = 0;
    virtual void Stop() = 0;
};

// Makes tickers: each user makes its own and owns it, so no tick outlives its user.
class Tickers {
  public:
    virtual ~Tickers() = default;

    virtual std::unique_ptr<Ticker> MakeTicker() = 0;
};

}  // namespace hushpane
