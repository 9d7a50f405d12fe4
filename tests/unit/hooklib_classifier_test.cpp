#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "hooklib/InputClassifier.h"
#include "hooklib/InputCodes.h"
#include "platform/HookProtocol.h"
#include "platform/VirtualKeys.h"

namespace hushpane::hooklib {

// So a failed expectation prints the pair instead of raw bytes.
void PrintTo(const Notification& notification, std::ostream* out) {
    *out << "(" << notification.wParam << ", 0x" << std::hex << notification.lParam << std::dec
         << ")";
}

namespace {

// Answers exactly the keys a step lists, nothing derived: a classifier that asks for a sided
// code where the generic one is listed gets "up", as it would for injected input under Wine.
class ListedKeys final : public SystemKeyState {
  public:
    explicit ListedKeys(const std::set<std::uint32_t>& down) : down_(down) {}
    bool IsKeyDown(std::uint32_t virtualKey) const override { return down_.contains(virtualKey); }

  private:
    const std::set<std::uint32_t>& down_;
};

// Each step comes this long after the one before unless it says otherwise: as fast as a
// keyboard's auto-repeat.
constexpr std::uint32_t kStepGapMs = 30;

struct Step {
    std::uint32_t message;
    std::uint32_t virtualKey;
    // Keys the system reads as down while this event is hooked (it has not counted this one).
    std::set<std::uint32_t> systemDown;
    std::optional<Notification> expected;
    std::uint32_t gapMs = kStepGapMs;
};

Step Down(std::uint32_t vk, std::set<std::uint32_t> systemDown,
          std::optional<Notification> expected) {
    return {kKeyDownMessage, vk, std::move(systemDown), expected};
}
Step SysDown(std::uint32_t vk, std::set<std::uint32_t> systemDown,
             std::optional<Notification> expected) {
    return {kSysKeyDownMessage, vk, std::move(systemDown), expected};
}
Step Up(std::uint32_t vk, std::optional<Notification> expected = std::nullopt) {
    return {kKeyUpMessage, vk, {}, expected};
}
Step SysUp(std::uint32_t vk, std::optional<Notification> expected = std::nullopt) {
    return {kSysKeyUpMessage, vk, {}, expected};
}

Notification Key(std::uintptr_t modifiers, std::uint32_t vk) {
    return {modifiers, static_cast<std::intptr_t>(vk)};
}
Step After(std::uint32_t gapMs, Step step) {
    step.gapMs = gapMs;
    return step;
}
Notification Released(std::uint32_t vk) {
    return {kModifierNone, static_cast<std::intptr_t>(vk), kHookKeyUpMessage};
}
constexpr std::nullopt_t kNothing = std::nullopt;

struct KeyScenario {
    std::string name;
    std::vector<Step> steps;
};

std::vector<KeyScenario> KeyScenarios() {
    const std::uintptr_t none = kModifierNone;
    const std::uintptr_t alt = kModifierAlt;
    const std::uintptr_t ctrl = kModifierCtrl;
    const std::uintptr_t ctrlAlt = kModifierCtrl | kModifierAlt;
    return {
        {"PlainEscape",
         {Down(kVkEscape, {}, Key(none, kVkEscape)), Up(kVkEscape, Released(kVkEscape))}},
        {"AutoRepeatReportedOnce",
         {Down(kVkA, {}, Key(none, kVkA)), Down(kVkA, {kVkA}, kNothing),
          Down(kVkA, {kVkA}, kNothing), Up(kVkA, Released(kVkA)), Up(kVkA)}},
        {"PressAfterReleaseReportedAgain",
         {Down(kVkA, {}, Key(none, kVkA)), Up(kVkA, Released(kVkA)),
          Down(kVkA, {}, Key(none, kVkA))}},
        // The key-up happened where we could not see it; the system knows the key was up, and
        // the key has not repeated for longer than any auto-repeat waits.
        {"MissedKeyUpDoesNotEatNextPress",
         {Down(kVkEscape, {}, Key(none, kVkEscape)),
          After(2000, Down(kVkEscape, {}, Key(none, kVkEscape)))}},
        // Wine reads a held key as up once the window it went to has gone (as after a hide):
        // its auto-repeats are still no presses.
        {"RepeatsTheSystemReadsAsUpReportedOnce",
         {Down(kVkEscape, {}, Key(none, kVkEscape)), Down(kVkEscape, {}, kNothing),
          After(1000, Down(kVkEscape, {}, kNothing)), Up(kVkEscape, Released(kVkEscape))}},
        // A key already held when the hooks went in shows up first as an auto-repeat.
        {"KeyHeldBeforeHookingReportedOnce",
         {Down(kVkA, {kVkA}, Key(none, kVkA)), Down(kVkA, {kVkA}, kNothing)}},
        {"CtrlAltF1",
         {Down(kVkLeftControl, {}, Key(none, kVkControl)),
          Down(kVkLeftMenu, {kVkControl}, Key(ctrl, kVkMenu)),
          Down(kVkF1, {kVkControl, kVkMenu}, Key(ctrlAlt, kVkF1))}},
        {"AltHeldUsesSysKeyDown",
         {SysDown(kVkLeftMenu, {}, Key(none, kVkMenu)), SysDown(kVkA, {kVkMenu}, Key(alt, kVkA)),
          SysUp(kVkA, Released(kVkA)), SysDown(kVkA, {kVkMenu}, Key(alt, kVkA))}},
        {"ShiftIsNotAModifierCode",
         {Down(kVkLeftShift, {}, Key(none, kVkShift)),
          Down(kVkA, {kVkShift, kVkLeftShift}, Key(none, kVkA))}},
        // Modifiers come from the system, so a Ctrl released unseen stops counting.
        {"ModifiersFollowTheSystemNotOurMemory",
         {Down(kVkLeftControl, {}, Key(none, kVkControl)),
          Down(kVkEscape, {}, Key(none, kVkEscape))}},
        {"RightModifiersNormalised",
         {Down(kVkRightControl, {}, Key(none, kVkControl)),
          Down(kVkRightMenu, {kVkControl}, Key(ctrl, kVkMenu)),
          Down(kVkRightShift, {kVkControl, kVkMenu}, Key(ctrlAlt, kVkShift))}},
        {"GenericModifierCodesPassThrough",
         {Down(kVkControl, {}, Key(none, kVkControl)),
          Down(kVkMenu, {kVkControl}, Key(ctrl, kVkMenu))}},
        // The system only knows the generic code for a modifier (Wine, injected right Ctrl):
        // the repeat must still be recognised.
        {"SidedModifierRepeatCheckedAgainstGenericCode",
         {Down(kVkRightControl, {}, Key(none, kVkControl)),
          Down(kVkRightControl, {kVkControl}, kNothing)}},
        // Left and right are separate keys: one side's release must not turn the other side's
        // auto-repeat into new presses.
        {"OtherSideOfModifierIsItsOwnKey",
         {Down(kVkLeftControl, {}, Key(none, kVkControl)),
          Down(kVkRightControl, {kVkControl}, Key(ctrl, kVkControl)),
          Up(kVkLeftControl, Released(kVkControl)), Down(kVkRightControl, {kVkControl}, kNothing)}},
        // The generic code still reads "down" because of the other side, so only our own
        // record of the key-up can tell this is a new press.
        {"SideReleasedAndPressedAgainWhileOtherSideHeld",
         {Down(kVkRightControl, {}, Key(none, kVkControl)),
          Down(kVkLeftControl, {kVkControl}, Key(ctrl, kVkControl)),
          Up(kVkLeftControl, Released(kVkControl)),
          Down(kVkLeftControl, {kVkControl}, Key(ctrl, kVkControl))}},
        {"AltSideReleasedWithSysKeyUpAndPressedAgain",
         {SysDown(kVkRightMenu, {}, Key(none, kVkMenu)),
          SysDown(kVkLeftMenu, {kVkMenu}, Key(alt, kVkMenu)), SysUp(kVkLeftMenu, Released(kVkMenu)),
          SysDown(kVkLeftMenu, {kVkMenu}, Key(alt, kVkMenu))}},
        // Only a key seen going down has a key-up worth telling.
        {"KeyUpsOfKeysNeverSeenDownReportNothing",
         {Up(kVkEscape), SysUp(kVkF1), Up(kVkLeftControl), SysUp(kVkLeftMenu)}},
        {"OutOfRangeKeyIgnored",
         {Down(kVirtualKeyCount, {}, kNothing), Up(kVirtualKeyCount),
          Down(0xFFFFFFFFu, {}, kNothing)}},
        {"OtherMessagesIgnoredAndDoNotMarkKeysDown",
         {{kMiddleButtonDownMessage, kVkA, {}, kNothing}, Down(kVkA, {kVkA}, Key(none, kVkA))}},
    };
}

class KeyClassification : public testing::TestWithParam<KeyScenario> {};

TEST_P(KeyClassification, ReportsEachStepAsExpected) {
    InputClassifier classifier;
    int index = 0;
    std::uint32_t time = 0xFFFFF000;  // the tick wraps during the steps
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE("step " + std::to_string(index++));
        const ListedKeys system(step.systemDown);
        time += step.gapMs;
        EXPECT_EQ(classifier.OnKey(step.message, step.virtualKey, time, system), step.expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Hooklib, KeyClassification, testing::ValuesIn(KeyScenarios()),
                         [](const auto& info) { return info.param.name; });

TEST(HooklibClassifierReset, ForgetsHeldKeys) {
    InputClassifier classifier;
    const std::set<std::uint32_t> nothingDown;
    const std::set<std::uint32_t> aDown{kVkA};
    ASSERT_TRUE(classifier.OnKey(kKeyDownMessage, kVkA, 10, ListedKeys(nothingDown)).has_value());
    ASSERT_FALSE(classifier.OnKey(kKeyDownMessage, kVkA, 20, ListedKeys(aDown)).has_value());

    classifier.Reset();

    EXPECT_EQ(classifier.OnKey(kKeyDownMessage, kVkA, 30, ListedKeys(aDown)),
              Key(kModifierNone, kVkA));
}

struct MouseCase {
    std::string name;
    std::uint32_t message;
    std::optional<Notification> expected;
};

// Any button but the middle one, as the user's own input.
const Notification kButton{0, 0, kHookButtonMessage};

class MouseClassification : public testing::TestWithParam<MouseCase> {};

TEST_P(MouseClassification, MiddlePressIsAPressOtherButtonsAreInputMovesNothing) {
    EXPECT_EQ(ClassifyMouse(GetParam().message), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Hooklib, MouseClassification,
                         testing::Values(MouseCase{"MiddleDown", kMiddleButtonDownMessage,
                                                   Notification{kMiddleButtonCode, 0}},
                                         MouseCase{"MouseMove", 0x0200, kNothing},
                                         MouseCase{"LeftDown", 0x0201, kButton},
                                         MouseCase{"LeftUp", 0x0202, kNothing},
                                         MouseCase{"RightDown", 0x0204, kButton},
                                         MouseCase{"MiddleUp", 0x0208, kNothing},
                                         MouseCase{"Wheel", 0x020A, kNothing},
                                         MouseCase{"XButtonDown", 0x020B, kButton},
                                         MouseCase{"KeyDownMessage", kKeyDownMessage, kNothing}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace hushpane::hooklib
