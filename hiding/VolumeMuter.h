#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Mixer.h"

namespace hushpane {

// Silences the master volume while the screen is cleared: a hide saves the volume and sets it
// to 0, and the show puts back what was saved, if anything. A show never mutes: where the hide
// saved nothing (the volume was 0 already, the option was off, there was no device), the volume
// stays as the user has it. What is saved lives with the screen that saved it.
class VolumeMuter {
  public:
    // savedChanged runs once the volume to put back is saved, before it is set to 0, and once
    // it is put back: a run that ends after either must leave a record that says so.
    VolumeMuter(Mixer& mixer, std::function<void()> savedChanged)
        : mixer_(mixer), savedChanged_(std::move(savedChanged)) {}

    // Saves the volume into saved, unless that holds one already, and sets it to 0.
    void Mute(std::uint32_t& saved);
    // Puts back the volume saved holds, if any, and then empties it; otherwise changes nothing.
    void PutSavedVolumeBack(std::uint32_t& saved);
    // Sets the volume to what a run before this one had saved.
    void RestoreVolume(std::uint32_t volume);

  private:
    Mixer& mixer_;
    std::function<void()> savedChanged_;
};

}  // namespace hushpane
