#include <gtest/gtest.h>

#include <vector>

#include "hiding/VolumeMuter.h"
#include "tests/fakes/FakeMixer.h"

namespace hushpane {
namespace {

struct MuteStep {
    std::uint32_t volumeBefore;  // set by the user before the call
    std::uint32_t volumeAfter;
    std::uint32_t savedAfter;
};

struct MuteCase {
    const char* name;
    std::vector<MuteStep> steps;
};

TEST(VolumeMuterTest, EachCallMutesOrRestoresBySavedVolumeAlone) {
    const MuteCase cases[] = {
        {"mute then restore", {{40000, 0, 40000}, {0, 40000, 0}}},
        {"volume already 0 saves nothing, so the next call mutes again",
         {{0, 0, 0}, {30000, 0, 30000}, {0, 30000, 0}}},
        {"a volume raised while muted is overwritten by the restore",
         {{100, 0, 100}, {500, 100, 0}}},
        {"the full range survives", {{65535, 0, 65535}, {0, 65535, 0}}},
    };
    for (const MuteCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake::CallLog log;
        fake::FakeMixer mixer(log);
        VolumeMuter muter(mixer, [] {});
        for (const MuteStep& step : c.steps) {
            mixer.volume = step.volumeBefore;
            muter.ToggleMute();
            EXPECT_EQ(mixer.volume, step.volumeAfter);
            EXPECT_EQ(muter.SavedVolume(), step.savedAfter);
            EXPECT_EQ(mixer.openSessions, 0) << "the mixer is closed after every call";
        }
    }
}

TEST(VolumeMuterTest, WithoutADeviceNothingHappensAndTheSavedValueStays) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    VolumeMuter muter(mixer, [] {});
    mixer.volume = 1234;
    muter.ToggleMute();
    mixer.present = false;
    muter.ToggleMute();
    EXPECT_EQ(muter.SavedVolume(), 1234u);
    EXPECT_EQ(log.calls, (std::vector<std::string>{"mixer open", "mixer write 0", "mixer close",
                                                   "mixer open failed"}));
}

TEST(VolumeMuterTest, TheVolumeToPutBackIsRecordedBeforeTheMuteTakesIt) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    std::vector<std::uint32_t> recorded;
    VolumeMuter muter(mixer, [&] { recorded.push_back(muter.SavedVolume()); });
    mixer.volume = 0;
    muter.ToggleMute();  // nothing to put back, nothing recorded
    mixer.volume = 5000;
    muter.ToggleMute();
    EXPECT_EQ(recorded, std::vector<std::uint32_t>{5000});
    EXPECT_EQ(log.calls.back(), "mixer close");
    EXPECT_EQ(log.calls[log.calls.size() - 2], "mixer write 0");
}

TEST(VolumeMuterTest, PutsBackOnlyAVolumeItSaved) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    VolumeMuter muter(mixer, [] {});
    mixer.volume = 700;
    muter.PutSavedVolumeBack();
    EXPECT_EQ(mixer.volume, 700u) << "nothing was saved";
    muter.ToggleMute();
    muter.PutSavedVolumeBack();
    EXPECT_EQ(mixer.volume, 700u);
    EXPECT_EQ(muter.SavedVolume(), 0u);
    muter.RestoreVolume(321);
    EXPECT_EQ(mixer.volume, 321u);
}

}  // namespace
}  // namespace hushpane
