#include <gtest/gtest.h>

#include <vector>

#include "hiding/VolumeMuter.h"
#include "tests/fakes/FakeMixer.h"

namespace hushpane {
namespace {

TEST(VolumeMuterTest, AMuteWhileOneIsSavedKeepsTheVolumeTheUserHad) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    VolumeMuter muter(mixer, [] {});
    mixer.volume = 40000;
    muter.Mute();
    muter.Mute();
    EXPECT_EQ(mixer.volume, 0u);
    EXPECT_EQ(muter.SavedVolume(), 40000u);
    EXPECT_EQ(mixer.openSessions, 0) << "the mixer is closed after every call";
    muter.PutSavedVolumeBack();
    EXPECT_EQ(mixer.volume, 40000u);
    EXPECT_EQ(mixer.openSessions, 0);
}

TEST(VolumeMuterTest, WithoutADeviceNothingHappensAndTheSavedValueStays) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    VolumeMuter muter(mixer, [] {});
    mixer.volume = 1234;
    muter.Mute();
    mixer.present = false;
    muter.PutSavedVolumeBack();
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
    muter.Mute();  // nothing to put back, nothing recorded
    muter.PutSavedVolumeBack();
    mixer.volume = 5000;
    muter.Mute();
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
    muter.Mute();
    muter.PutSavedVolumeBack();
    EXPECT_EQ(mixer.volume, 700u);
    EXPECT_EQ(muter.SavedVolume(), 0u);
    muter.RestoreVolume(321);
    EXPECT_EQ(mixer.volume, 321u);
}

}  // namespace
}  // namespace hushpane
