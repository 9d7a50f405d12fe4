/*
 * Checks how the mixer's volume is muted and put back, with the mixer closed again after each
 * call. The caller owns the saved level, where 0 means that nothing is saved: Mute fills it,
 * PutSavedVolumeBack uses it and sets it to 0, and a callback tells the caller to record it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hiding/VolumeMuter.h"
#include "tests/fakes/FakeMixer.h"

namespace hushpane {
namespace {

TEST(VolumeMuterTest, AMuteWhileOneIsSavedKeepsTheVolumeTheUserHad) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    std::uint32_t saved = 0;
    VolumeMuter muter(mixer, [] {});
    mixer.volume = 40000;
    muter.Mute(saved);
    // Meets volume 0; saving that would lose the 40000.
    muter.Mute(saved);
    EXPECT_EQ(mixer.volume, 0u);
    EXPECT_EQ(saved, 40000u);
    EXPECT_EQ(mixer.openSessions, 0) << "the mixer is closed after every call";
    muter.PutSavedVolumeBack(saved);
    EXPECT_EQ(mixer.volume, 40000u);
    EXPECT_EQ(mixer.openSessions, 0);
}

TEST(VolumeMuterTest, WithoutADeviceNothingHappensAndTheSavedValueStays) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    std::uint32_t saved = 0;
    VolumeMuter muter(mixer, [] {});
    mixer.volume = 1234;
    muter.Mute(saved);
    mixer.present = false;
    muter.PutSavedVolumeBack(saved);
    EXPECT_EQ(saved, 1234u);
    // The failed open is followed by no write and no close, and saved keeps 1234 for a later try.
    EXPECT_EQ(log.calls, (std::vector<std::string>{"mixer open", "mixer write 0", "mixer close",
                                                   "mixer open failed"}));
}

TEST(VolumeMuterTest, TheVolumeToPutBackIsRecordedBeforeTheMuteTakesIt) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    std::vector<std::uint32_t> recorded;
    std::uint32_t saved = 0;
    // Reads saved at the moment of the call, so an entry of 5000 shows that Mute had filled it by
    // then.
    VolumeMuter muter(mixer, [&] { recorded.push_back(saved); });
    mixer.volume = 0;
    muter.Mute(saved);  // nothing to put back, nothing recorded
    muter.PutSavedVolumeBack(saved);
    mixer.volume = 5000;
    muter.Mute(saved);
    EXPECT_EQ(recorded, std::vector<std::uint32_t>{5000});
    EXPECT_EQ(log.calls.back(), "mixer close");
    EXPECT_EQ(log.calls[log.calls.size() - 2], "mixer write 0");
}

TEST(VolumeMuterTest, PutsBackOnlyAVolumeItSaved) {
    fake::CallLog log;
    fake::FakeMixer mixer(log);
    std::uint32_t saved = 0;
    VolumeMuter muter(mixer, [] {});
    mixer.volume = 700;
    muter.PutSavedVolumeBack(saved);
    EXPECT_EQ(mixer.volume, 700u) << "nothing was saved";
    muter.Mute(saved);
    muter.PutSavedVolumeBack(saved);
    EXPECT_EQ(mixer.volume, 700u);
    EXPECT_EQ(saved, 0u);
    // Sets the level it is given, although saved is 0 here.
    muter.RestoreVolume(321);
    EXPECT_EQ(mixer.volume, 321u);
}

}  // namespace
}  // namespace hushpane
