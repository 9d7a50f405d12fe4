#pragma once

#include <functional>
#include <utility>

#include "platform/WindowShowEvents.h"

namespace hushpane::fake {

// Sends a show event when a test says so, as a system that sends them would.
class FakeWindowShowEvents : public WindowShowEvents {
  public:
    bool running = false;

    void Start(std::function<void(WindowHandle)> onShown) override {
        onShown_ = std::move(onShown);
        running = true;
    }
    void Stop() override { running = false; }
    // False when no one listens.
    bool Shown(WindowHandle window) {
        if (!running) return false;
        onShown_(window);
        return true;
    }

  private:
    std::function<void(WindowHandle)> onShown_;
};

}  // namespace hushpane::fake
