#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "harness/HushpaneProgram.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {

// A new run of the install in run, once the last one there has quit or been killed, settled in
// the notification area.
inline void StartSettledRun(std::optional<HushpaneProcess>& run, const HushpaneInstall& install) {
    run.reset();
    run.emplace(install);
    ASSERT_TRUE(run->process().started()) << "CreateProcess error " << run->process().startError();
    ASSERT_TRUE(run->WaitUntilInNotificationArea())
        << "the main window did not go to the notification area after start-up";
}

// Starts the program from a fresh folder of its own and waits until it has settled in the
// notification area, as it does after every normal start.
class RunningHushpaneTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        ASSERT_TRUE(hushpane_.process().started())
            << "CreateProcess error " << hushpane_.process().startError();
        ASSERT_TRUE(hushpane_.WaitUntilInNotificationArea())
            << "the main window did not go to the notification area after start-up";
    }

    HushpaneInstall install_{HookLibrary::Real};
    HushpaneProcess hushpane_{install_};
};

}  // namespace hushpane::e2e
