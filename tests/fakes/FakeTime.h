#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Clock.h"
#include "platform/Ticker.h"

namespace hushpane::fake {

// Time stands still until a test moves it.
class FakeClock : public Clock {
  public:
    std::uint32_t now = 100000;
    std::uint32_t Now() override { return now; }
};

// Ticks when a test says so.
class FakeTicker : public Ticker {
  public:
    std::uint32_t intervalMs = 0;
    bool running = false;

    void Start(std::uint32_t interval, std::function<void()> onTick) override {
        intervalMs = interval;
        onTick_ = std::move(onTick);
        running = true;
    }
    void Stop() override { running = false; }
    // One tick, as the system would give it; false when the ticker is not running.
    bool Tick() {
        if (!running) return false;
        onTick_();
        return true;
    }

  private:
    std::function<void()> onTick_;
};

}  // namespace hushpane::fake
