#pragma once

#include <memory>

#include "platform/Mixer.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// One playback device whose volume a test sets and reads; absent when present is false.
class FakeMixer : public Mixer {
  public:
    explicit FakeMixer(CallLog& log) : log_(log) {}
    bool present = true;
    std::uint32_t volume = 0;
    int openSessions = 0;

    std::unique_ptr<MasterVolume> OpenMasterVolume() override;

  private:
    CallLog& log_;
};

}  // namespace hushpane::fake
