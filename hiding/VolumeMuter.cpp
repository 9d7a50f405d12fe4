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
        volume->Write(0);
    }
}

}  // namespace hushpane
