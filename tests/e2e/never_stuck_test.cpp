// The ways back from a cleared screen a user may take without meaning to leave it: starting the
// program again brings everything back, and a trigger key held down past its auto-repeat delay
// leaves the screen cleared.
#include <gtest/gtest.h>

#include <chrono>

#include "PopulatedDesktopTest.h"
#include "harness/Input.h"
#include "harness/ProgramFacts.h"
#include "harness/Wait.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Longer than Windows' longest auto-repeat delay, so a held key would have repeated.
constexpr milliseconds kHeldLonger = 1500ms;

bool SendKey(WORD key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    return SendInput(1, &input, sizeof(INPUT)) == 1;
}

using NeverStuckTest = PopulatedDesktopTest;

TEST_F(NeverStuckTest, ASecondStartWhileClearedBringsEverythingBackAndTheNextPressClearsAgain) {
    const WindowSnapshot before = WindowSnapshot::Take(ProcessIds());
    const WindowSnapshot hidden = before.AfterHiding();
    ASSERT_TRUE(PressEscape());
    ASSERT_TRUE(WaitFor(hidden)) << win32::Narrow(hidden.Differences());

    HushpaneProcess second(install_);
    ASSERT_TRUE(second.process().started());
    // Without its box: the screen coming back is the answer, and an Esc for a box of another
    // process would count as a press.
    EXPECT_EQ(second.process().WaitForExit(), kAlreadyRunningExitCode);
    EXPECT_TRUE(WaitFor(before)) << "the second start brought nothing back:\n"
                                 << win32::Narrow(before.Differences());

    ASSERT_TRUE(PressEscape());
    EXPECT_TRUE(WaitFor(hidden)) << "the press after was taken for the show's own:\n"
                                 << win32::Narrow(hidden.Differences());
    ASSERT_TRUE(PressEscape());
    EXPECT_TRUE(WaitFor(before)) << win32::Narrow(before.Differences());
    ExpectLeftAloneThroughout();
}

TEST_F(NeverStuckTest, AHeldTriggerKeyLeavesTheScreenCleared) {
    const WindowSnapshot before = WindowSnapshot::Take(ProcessIds());
    const WindowSnapshot hidden = before.AfterHiding();
    ASSERT_TRUE(SendKey(VK_ESCAPE, true));
    ASSERT_TRUE(WaitFor(hidden)) << win32::Narrow(hidden.Differences());
    // The keyboard's auto-repeat, after the hide has claimed the trigger as a hotkey.
    for (int repeat = 0; repeat < 5; ++repeat) {
        ASSERT_TRUE(SendKey(VK_ESCAPE, true));
        Sleep(50);
    }
    ASSERT_TRUE(SendKey(VK_ESCAPE, false));
    EXPECT_TRUE(HoldsFor([&] { return hidden.Matches(); }, kHeldLonger))
        << "the held key brought the screen back:\n"
        << win32::Narrow(hidden.Differences());

    ASSERT_TRUE(PressEscape());
    EXPECT_TRUE(WaitFor(before)) << win32::Narrow(before.Differences());
    ExpectLeftAloneThroughout();
}

}  // namespace
}  // namespace hushpane::e2e
