#pragma once

#include "platform/Mixer.h"

namespace hushpane::win32 {

// The master volume of the default playback device through the endpoint-volume interface.
// Since Windows Vista the old mixer calls reach only the calling program's own audio session,
// so they would mute nothing the user hears; they remain the way on systems without it.
class Win32Mixer : public Mixer {
  public:
    std::unique_ptr<MasterVolume> OpenMasterVolume() override;
};

}  // namespace hushpane::win32
