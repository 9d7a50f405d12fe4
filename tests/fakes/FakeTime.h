#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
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

// Makes tickers for their owners and keeps each, in the order they were made, for the tests to
// tick and look at. One whose owner has gone stays here, stopped, with ownerGone set.
class FakeTickers : public Tickers {
  public:
    std::unique_ptr<Ticker> MakeTicker() override {
        return std::make_unique<Owned>(made_.emplace_back());
    }
    FakeTicker& Made(std::size_t index) { return made_.at(index).ticker; }
    bool OwnerGone(std::size_t index) const { return made_.at(index).ownerGone; }
    std::size_t Count() const { return made_.size(); }

  private:
    struct Slot {
        FakeTicker ticker;
        bool ownerGone = false;
    };
    // What the owner holds: the ticker in its slot, stopped as the owner goes.
    class Owned : public Ticker {
      public:
        explicit Owned(Slot& slot) : slot_(slot) {}
        ~Owned() override {
            slot_.ticker.Stop();
            slot_.ownerGone = true;
        }
        Owned(const Owned&) = delete;
        Owned& operator=(const Owned&) = delete;
        void Start(std::uint32_t intervalMs, std::function<void()> onTick) override {
            slot_.ticker.Start(intervalMs, std::move(onTick));
        }
        void Stop() override { slot_.ticker.Stop(); }

      private:
        Slot& slot_;
    };

    // A deque, so that a slot stays where it is as more are made.
    std::deque<Slot> made_;
};

}  // namespace hushpane::fake
