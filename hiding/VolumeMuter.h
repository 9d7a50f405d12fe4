#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Mixer.h"

namespace hushpane {

// Silences the master volume while the screen is cleared: a hide saves the volume and sets it
// to 0, and the show puts back what was saved, if anything. A show never mutes: where the hide
// saved nothing (the volume was 0 already, the option was off, there was no device), the volume
// stays as the user has it.
class VolumeMuter {
  public:
    // savedChanged runs once the volume to put back is saved, before it is set to 0, and once
    // it is put back: a run that ends after either must leave a record that says so.
    VolumeMuter(Mixer& mixer, std::function<void()> savedChanged)
        : mixer_(mixer), savedChanged_(std::move(savedChanged)) {}

    // Saves the volume, unless one is saved already, and sets it to 0.
    void Mute();
    // Puts back the volume Mute saved, if it did; otherwise changes nothing.
    void PutSavedVolumeBack();
    // Sets the volume to what a run before this one had saved.
    void RestoreVolume(std::uint32_t volume);
    // 0 when nothing is saved; otherwise the volume the last muting call found.
    std::uint32_t SavedVolume() const { return SavedVolume_; }

  private:
    Mixer& mixer_;
    std::function<void()> savedChanged_;
    std::uint32_t SavedVolume_ = 0;
};

}  // namespace hushpane
