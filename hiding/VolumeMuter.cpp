#include "hiding/VolumeMuter.h"

namespace hushpane {

void VolumeMuter::ToggleMute() {
    const std::unique_ptr<MasterVolume> volume = mixer_.OpenMasterVolume();
    if (!volume) return;  // no playback device: the press goes on without a word
    const std::uint32_t current = volume->Read();
    if (SavedVolume_ != 0) {
        volume->Write(SavedVolume_);
        SavedVolume_ = 0;
    } else {
        // A volume already at 0 saves nothing, so the next call mutes again.
        SavedVolume_ = current;
        if (SavedVolume_ != 0) beforeMuting_();
        volume->Write(0);
    }
}

void VolumeMuter::PutSavedVolumeBack() {
    if (SavedVolume_ != 0) ToggleMute();
}

void VolumeMuter::RestoreVolume(std::uint32_t volume) {
    if (const std::unique_ptr<MasterVolume> master = mixer_.OpenMasterVolume()) {
        master->Write(volume);
    }
}

}  // namespace hushpane
