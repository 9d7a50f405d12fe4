#pragma once

#include <cstdint>
#include <memory>

namespace hushpane {

// The master volume, as a value from 0 to 65535; closed when destroyed.
class MasterVolume {
  public:
    virtual ~MasterVolume() = default;

    virtual std::uint32_t Read() = 0;
    virtual void Write(std::uint32_t value) = 0;
};

class Mixer {
  public:
    virtual ~Mixer() = default;

    // nullptr when there is no playback device or it cannot be opened.
    virtual std::unique_ptr<MasterVolume> OpenMasterVolume() = 0;
};

}  // namespace hushpane
