// Starting the program while it already runs: the newcomer says so and leaves, the first one
// carries on undisturbed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunningHushpaneTest.h"
#include "harness/MessageBoxProbe.h"
#include "harness/ProgramFacts.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for the first instance to have reacted, had the second one disturbed it.
constexpr milliseconds kUndisturbedPeriod = 1000ms;

using SingleInstanceTest = RunningHushpaneTest;

TEST_F(SingleInstanceTest, SecondInstanceSaysSoAndEndsWhileTheFirstRunsOn) {
    HushpaneProcess second(install_);
    ASSERT_TRUE(second.process().started());

    const HWND box = WaitForMessageBox(second.process().id());
    ASSERT_NE(box, nullptr) << "the second instance showed no message box";
    const MessageBoxContents contents = ReadMessageBox(box);
    SCOPED_TRACE(contents.Describe());
    EXPECT_EQ(contents.caption, kBoxCaption);
    EXPECT_EQ(contents.texts, std::vector<std::wstring>{kAlreadyRunningText});
    EXPECT_EQ(contents.buttons, std::vector<int>{IDOK});
    EXPECT_FALSE(contents.hasIcon);
    EXPECT_TRUE(second.process().IsRunning()) << "it must wait for the box to be closed";

    ASSERT_TRUE(PressOk(box));
    EXPECT_EQ(second.process().WaitForExit(), kAlreadyRunningExitCode);

    EXPECT_TRUE(HoldsFor(
        [&] {
            const HWND window = hushpane_.MainWindow();
            return hushpane_.process().IsRunning() && window != nullptr && !IsWindowVisible(window);
        },
        kUndisturbedPeriod))
        << "the first instance ended or came on screen";
}

}  // namespace
}  // namespace hushpane::e2e
