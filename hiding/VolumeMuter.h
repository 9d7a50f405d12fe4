#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Mixer.h"

namespace hushpane {

// Silences the master volume on one call and puts the old value back on the next. Which of
// the two a call does is decided by SavedVolume alone: it knows nothing of hiding or showing.
class VolumeMuter {
  public:
    // beforeMuting runs once the volume to put back is saved, before it is set to 0.
    VolumeMuter(Mixer& mixer, std::function<void()> beforeMuting)
        : mixer_(mixer), beforeMuting_(std::move(beforeMuting)) {}

    void ToggleMute();
    // Puts back the volume a muting call saved, if one did; otherwise changes nothing.
    void PutSavedVolumeBack();
    // Sets the volume to what a run before this one had saved.
    void RestoreVolume(std::uint32_t volume);
    // 0 when nothing is saved; otherwise the volume the last muting call found.
    std::uint32_t SavedVolume() const { return SavedVolume_; }

  private:
    Mixer& mixer_;
    std::function<void()> beforeMuting_;
    std::uint32_t SavedVolume_ = 0;
};

}  // namespace hushpane
