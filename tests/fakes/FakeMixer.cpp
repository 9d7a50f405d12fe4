/*
 * Hands out volume sessions that read and write the fake mixer's own volume field, so a value
 * written through one session is seen by the next.
 */
#include "tests/fakes/FakeMixer.h"

#include <string>

namespace hushpane::fake {
namespace {

class FakeMasterVolume : public MasterVolume {
  public:
    // The count rises here and falls in the destructor, so openSessions above zero after a test
    // means a session is still held.
    FakeMasterVolume(FakeMixer& mixer, CallLog& log) : mixer_(mixer), log_(log) {
        ++mixer_.openSessions;
    }
    ~FakeMasterVolume() override {
        --mixer_.openSessions;
        log_.Add("mixer close");
    }
    std::uint32_t Read() override { return mixer_.volume; }
    void Write(std::uint32_t value) override {
        log_.Add("mixer write " + std::to_string(value));
        mixer_.volume = value;
    }

  private:
    FakeMixer& mixer_;
    CallLog& log_;
};

}  // namespace

std::unique_ptr<MasterVolume> FakeMixer::OpenMasterVolume() {
    log_.Add(present ? "mixer open" : "mixer open failed");
    // The failed attempt is logged before this null return and leaves openSessions unchanged.
    if (!present) return nullptr;
    return std::make_unique<FakeMasterVolume>(*this, log_);
}

}  // namespace hushpane::fake
