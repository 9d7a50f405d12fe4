#pragma once

#include <cstdint>

#include "platform/Mixer.h"

namespace hushpane {

// Silences the master volume on one call and puts the old value back on the next. Which of
// the two a call does is decided by SavedVolume alone: it knows nothing of hiding or showing.
class VolumeMuter {
  public:
    explicit VolumeMuter(Mixer& mixer) : mixer_(mixer) {}

    void ToggleMute();
    // 0 when nothing is saved; otherwise the volume the last muting call found.
    std::uint32_t SavedVolume() const { return SavedVolume_; }

  private:
    Mixer& mixer_;
    std::uint32_t SavedVolume_ = 0;
};

}  // namespace hushpane
