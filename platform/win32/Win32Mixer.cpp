/*
 * Opens the master volume as an object that reads and writes it on a scale of 0 to 65535.
 * OpenMasterVolume tries the default playback endpoint first and turns to the old wave mixer only
 * when the device enumerator cannot be created; a failure after that gives null. The object
 * returned owns what its calls depend on, a COM apartment with the interface or a mixer handle,
 * and holds it for as long as the caller keeps the object.
 */
#include "platform/win32/Win32Mixer.h"

#include <windows.h>
// After windows.h, which they need.
#include <endpointvolume.h>
#include <mmdeviceapi.h>
#include <mmsystem.h>

#include <algorithm>
#include <cmath>

#include "platform/win32/Owners.h"

namespace hushpane::win32 {
namespace {

// The old mixer's volume range, which the logic works in.
constexpr double kMixerMaximum = 65535.0;

class EndpointMasterVolume : public MasterVolume {
  public:
    // Keeps the apartment, declared first so it outlives the interface, while the volume lives.
    EndpointMasterVolume(std::unique_ptr<ComApartment> apartment,
                         ComPtr<IAudioEndpointVolume> volume)
        : apartment_(std::move(apartment)), volume_(std::move(volume)) {}
    std::uint32_t Read() override {
        float level = 0.0F;
        volume_->GetMasterVolumeLevelScalar(&level);
        // Rounded to the nearest step rather than cut off: a level of 0.5 gives 32767.5 and so
        // 32768.
        return static_cast<std::uint32_t>(std::lround(level * kMixerMaximum));
    }
    void Write(std::uint32_t value) override {
        // The endpoint takes a level from 0.0 to 1.0 only, so larger values are capped first:
        // 70000 counts as 65535 and is written as 1.0.
        const double level = std::min(static_cast<double>(value), kMixerMaximum) / kMixerMaximum;
        volume_->SetMasterVolumeLevelScalar(static_cast<float>(level), nullptr);
    }

  private:
    std::unique_ptr<ComApartment> apartment_;
    ComPtr<IAudioEndpointVolume> volume_;
};

class WaveMixerVolume : public MasterVolume {
  public:
    explicit WaveMixerVolume(UniqueMixer mixer) : mixer_(std::move(mixer)) {}

    std::uint32_t Read() override {
        MIXERCONTROLDETAILS_UNSIGNED value{};
        MIXERCONTROLDETAILS details = Details(value);
        mixerGetControlDetailsA(reinterpret_cast<HMIXEROBJ>(mixer_.get()), &details,
                                MIXER_OBJECTF_HMIXER | MIXER_GETCONTROLDETAILSF_VALUE);
        return value.dwValue;
    }
    void Write(std::uint32_t newValue) override {
        MIXERCONTROLDETAILS_UNSIGNED value{newValue};
        MIXERCONTROLDETAILS details = Details(value);
        mixerSetControlDetails(reinterpret_cast<HMIXEROBJ>(mixer_.get()), &details,
                               MIXER_OBJECTF_HMIXER | MIXER_SETCONTROLDETAILSF_VALUE);
    }

  private:
    // Control 0 of the first mixer, one uniform value for all channels.
    static MIXERCONTROLDETAILS Details(MIXERCONTROLDETAILS_UNSIGNED& value) {
        MIXERCONTROLDETAILS details{};
        details.cbStruct = sizeof(details);
        details.dwControlID = 0;
        details.cChannels = 1;
        details.cMultipleItems = 0;
        details.cbDetails = sizeof(value);
        // Only the address is kept, so the caller's value must stay alive until the mixer call
        // that uses this record has returned.
        details.paDetails = &value;
        return details;
    }
    UniqueMixer mixer_;
};

// Opens the first mixer device, or gives null when that fails.
std::unique_ptr<MasterVolume> OpenWaveMixer() {
    HMIXER mixer = nullptr;
    if (mixerOpen(&mixer, 0, 0, 0, MIXER_OBJECTF_HMIXER) != MMSYSERR_NOERROR) return nullptr;
    return std::make_unique<WaveMixerVolume>(UniqueMixer(mixer));
}

}  // namespace

std::unique_ptr<MasterVolume> Win32Mixer::OpenMasterVolume() {
    // COM must be set up on this thread before the first interface is asked for. Made before the
    // interface pointers, the apartment is also destroyed after them on each early return.
    auto apartment = std::make_unique<ComApartment>();
    ComPtr<IMMDeviceEnumerator> enumerator;
    if (FAILED(CoCreateInstance(__uuidof(MMDeviceEnumerator), nullptr, CLSCTX_INPROC_SERVER,
                                __uuidof(IMMDeviceEnumerator), enumerator.put_void()))) {
        return OpenWaveMixer();  // a system from before the endpoint interfaces
    }
    ComPtr<IMMDevice> device;
    if (FAILED(enumerator->GetDefaultAudioEndpoint(eRender, eConsole, device.put()))) {
        // No turning to the old mixer here: the endpoint interfaces exist, and on such a system it
        // would change only this program's own audio session.
        return nullptr;
    }
    ComPtr<IAudioEndpointVolume> volume;
    if (FAILED(device->Activate(__uuidof(IAudioEndpointVolume), CLSCTX_INPROC_SERVER, nullptr,
                                volume.put_void()))) {
        return nullptr;
    }
    return std::make_unique<EndpointMasterVolume>(std::move(apartment), std::move(volume));
}

}  // namespace hushpane::win32
