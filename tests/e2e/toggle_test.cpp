// The program's purpose: one press hides the windows on the desktop, the next brings back
// exactly those. The presses are real input, going through the system's input queue to the
// program's hooks.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "PopulatedDesktopTest.h"
#include "harness/Input.h"
#include "harness/Screenshot.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

// Widens byte by byte with no code page, so it holds for ASCII only; the case names passed to it
// are ASCII.
std::wstring Widen(const char* ascii) {
    return std::wstring(ascii, ascii + std::strlen(ascii));
}

struct Press {
    const char* name;
    // A plain function pointer, so a lambda given here must capture nothing.
    bool (*send)();
};

const Press kEscape{"Escape", PressEscape};
const Press kMiddleButton{"MiddleButton",
                          [] { return ClickMouse(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP); }};

struct ToggleCase {
    const char* name;
    Press hide;
    Press show;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ToggleCase; without it a failure would print the parameter's raw bytes.
void PrintTo(const ToggleCase& toggle, std::ostream* out) {
    *out << toggle.name;
}

class TogglePressTest : public PopulatedDesktopTest,
                        public testing::WithParamInterface<ToggleCase> {
  protected:
    // The case name keeps the parameterised runs from sharing a name: case Escape at stage
    // 1_before gives Escape_1_before. A failed save fails the test but lets the toggle go on.
    void Screenshot(const wchar_t* stage) const {
        EXPECT_TRUE(SaveScreenshot(Widen(GetParam().name) + L"_" + stage))
            << "could not save a screenshot";
    }
};

TEST_P(TogglePressTest, HidesTheVisibleTitledWindowsAndShowsExactlyThoseAgain) {
    // Must come before the first press: the expected hidden state is derived from it, and the
    // second press is judged against it.
    const WindowSnapshot before = WindowSnapshot::Take(ProcessIds());
    Screenshot(L"1_before");

    ASSERT_TRUE(GetParam().hide.send());
    const WindowSnapshot hidden = before.AfterHiding();
    EXPECT_TRUE(WaitFor(hidden)) << GetParam().hide.name << " did not hide as expected:\n"
                                 << win32::Narrow(hidden.Differences());
    Screenshot(L"2_hidden");

    ASSERT_TRUE(GetParam().show.send());
    EXPECT_TRUE(WaitFor(before)) << GetParam().show.name << " did not show as expected:\n"
                                 << win32::Narrow(before.Differences());
    Screenshot(L"3_shown");
    ExpectLeftAloneThroughout();
}

// The generator's names end up in the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Presses, TogglePressTest,
    testing::Values(ToggleCase{"Escape", kEscape, kEscape},
                    ToggleCase{"MiddleButton", kMiddleButton, kMiddleButton},
                    // Both inputs drive one toggle, not one each.
                    ToggleCase{"EscapeThenMiddleButton", kEscape, kMiddleButton}),
    [](const testing::TestParamInfo<ToggleCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hushpane::e2e
