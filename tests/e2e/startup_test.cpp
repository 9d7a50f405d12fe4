// A normal start and a normal end, watched from outside.
#include <gtest/gtest.h>

#include "RunningHushpaneTest.h"
#include "harness/ProgramFacts.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a delayed re-show (a second activation, a timer) to have come through.
constexpr milliseconds kSettledPeriod = 1000ms;
// A user closing the program expects it gone at once; a few seconds allow for a slow machine.
constexpr milliseconds kExitTimeout = 5000ms;

using StartupTest = RunningHushpaneTest;

TEST_F(StartupTest, MainWindowStaysHiddenAfterStartUp) {
    const HWND window = hushpane_.MainWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowText(window), kMainWindowCaption);
    EXPECT_TRUE(HoldsFor([&] { return !IsWindowVisible(window); }, kSettledPeriod))
        << "the main window came back on screen by itself";
    EXPECT_TRUE(hushpane_.process().IsRunning());
}

TEST_F(StartupTest, ClosingTheMainWindowEndsTheProgramWithExitCodeZero) {
    ASSERT_TRUE(hushpane_.RequestClose());
    EXPECT_EQ(hushpane_.process().WaitForExit(kExitTimeout), kNormalExitCode);
}

}  // namespace
}  // namespace hushpane::e2e
