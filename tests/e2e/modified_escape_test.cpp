// Escape with Ctrl or Alt held is not the hotkey: it must leave the desktop as it is.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "PopulatedDesktopTest.h"
#include "harness/Input.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// How long a press that must do nothing is given to do something anyway.
constexpr milliseconds kNoReactionPeriod = 1000ms;

struct ModifiedEscape {
    const char* name;
    std::vector<WORD> modifiers;
};

void PrintTo(const ModifiedEscape& press, std::ostream* out) {
    *out << press.name;
}

class ModifiedEscapeTest : public PopulatedDesktopTest,
                           public testing::WithParamInterface<ModifiedEscape> {};

TEST_P(ModifiedEscapeTest, NeitherHidesNorCountsAsAPress) {
    const WindowSnapshot before = WindowSnapshot::Take(ProcessIds());
    {
        // Held while the program may react, as a user would: let go at once, and a hook that
        // runs late on a busy machine would find them up already when it looks at Escape.
        const HeldKeys modifiers(GetParam().modifiers);
        ASSERT_TRUE(modifiers.pressed());
        ASSERT_TRUE(TapKey(VK_ESCAPE));
        EXPECT_TRUE(HoldsFor([&] { return before.Matches(); }, kNoReactionPeriod))
            << win32::Narrow(before.Differences())
            << "modifiers still down: " << modifiers.StillDown();
    }

    // The modifiers were let go again, so a plain press must work as ever.
    ASSERT_TRUE(PressEscape());
    const WindowSnapshot hidden = before.AfterHiding();
    EXPECT_TRUE(WaitFor(hidden)) << win32::Narrow(hidden.Differences());
    ASSERT_TRUE(PressEscape());
    EXPECT_TRUE(WaitFor(before)) << win32::Narrow(before.Differences());
}

INSTANTIATE_TEST_SUITE_P(Modifiers, ModifiedEscapeTest,
                         testing::Values(ModifiedEscape{"Ctrl", {VK_CONTROL}},
                                         ModifiedEscape{"Alt", {VK_MENU}},
                                         ModifiedEscape{"CtrlAlt", {VK_CONTROL, VK_MENU}}),
                         [](const testing::TestParamInfo<ModifiedEscape>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace hushpane::e2e
