#include "hiding/VolumeMuter.h"

namespace hushpane {

void VolumeMuter::Mute(std::uint32_t& saved) {
    const std::unique_ptr<MasterVolume> volume = mixer_.OpenMasterVolume();
    if (!volume) return;  // no playback device: the press goes on without a word
    // A volume saved and not yet put back is the one the user had: 0 now is ours.
    if (saved == 0) {
        // A volume already at 0 saves nothing, and nothing is put back.
        saved = volume->Read();
        if (saved != 0) savedChanged_();
    }
    volume->Write(0);
}

void VolumeMuter::PutSavedVolumeBack(std::uint32_t& saved) {
    if (saved == 0) return;
    const std::unique_ptr<MasterVolume> volume = mixer_.OpenMasterVolume();
    if (!volume) return;  // kept, for a show once the device is back
    volume->Write(saved);
    saved = 0;
    // At once, not only once the notification area is back: the next run must not put back a
    // volume the user may have changed since.
    savedChanged_();
}

void VolumeMuter::RestoreVolume(std::uint32_t volume) {
    if (const std::unique_ptr<MasterVolume> master = mixer_.OpenMasterVolume()) {
        master->Write(volume);
    }
}

}  // namespace hushpane
