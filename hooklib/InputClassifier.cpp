#include "hooklib/InputClassifier.h"

#include "platform/HookProtocol.h"
#include "platform/VirtualKeys.h"

namespace hushpane::hooklib {

namespace {

// A held key repeats at least this often: Windows' longest delay before the first repeat is a
// second, its slowest rate about two and a half a second.
// https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-systemparametersinfoa
constexpr std::uint32_t kLongestRepeatGapMs = 1200;

bool IsKeyDownMessage(std::uint32_t message) {
    return message == kKeyDownMessage || message == kSysKeyDownMessage;
}

bool IsKeyUpMessage(std::uint32_t message) {
    return message == kKeyUpMessage || message == kSysKeyUpMessage;
}

// Asked of the system rather than tracked here, so a modifier whose key-up we never saw
// (another desktop had the input, a hook before ours dropped it) stops counting by itself.
// Inside the hook the system has not yet counted the key being pressed, so pressing Ctrl
// reports Ctrl with no modifiers. The generic codes are asked because the sided ones are not
// reliable for injected input (Wine files a right Ctrl sent without the extended flag as left).
std::uintptr_t HeldModifiers(const SystemKeyState& system) {
    std::uintptr_t modifiers = kModifierNone;
    if (system.IsKeyDown(kVkMenu)) {
        modifiers |= kModifierAlt;
    }
    if (system.IsKeyDown(kVkControl)) {
        modifiers |= kModifierCtrl;
    }
    return modifiers;
}

}  // namespace

std::uint32_t NormaliseVirtualKey(std::uint32_t virtualKey) {
    switch (virtualKey) {
        case kVkLeftShift:
        case kVkRightShift:
            return kVkShift;
        case kVkLeftControl:
        case kVkRightControl:
            return kVkControl;
        case kVkLeftMenu:
        case kVkRightMenu:
            return kVkMenu;
        default:
            return virtualKey;
    }
}

std::optional<Notification> InputClassifier::OnKey(std::uint32_t message, std::uint32_t virtualKey,
                                                   std::uint32_t time,
                                                   const SystemKeyState& system) {
    if (virtualKey >= kVirtualKeyCount) {
        return std::nullopt;
    }
    if (IsKeyUpMessage(message)) {
        // Reported for a key we saw go down, so the program can tell a held key from a new
        // press of it; a key-up of a key never seen down tells it nothing.
        const bool seenDown = down_.test(virtualKey);
        down_.reset(virtualKey);
        if (!seenDown) return std::nullopt;
        return Notification{kModifierNone,
                            static_cast<std::intptr_t>(NormaliseVirtualKey(virtualKey)),
                            kHookKeyUpMessage};
    }
    if (!IsKeyDownMessage(message)) {
        return std::nullopt;
    }

    // The set is kept per physical key (left and right Ctrl apart), so letting go of one side
    // does not make the other side's auto-repeat look like a new press. A down for a key we
    // think is held is still a new press when we missed its key-up, which must not swallow
    // this press: the system then says the key was up before it, and the key has not repeated
    // for longer than any auto-repeat waits. Both must say so: Wine reads a held key as up
    // once the window it went to is gone, as after a hide. The system is only asked when our
    // set says "held", which keeps the common path to a bit test.
    const std::uint32_t reported = NormaliseVirtualKey(virtualKey);
    const bool repeat =
        down_.test(virtualKey) &&
        (time - lastDownAt_[virtualKey] <= kLongestRepeatGapMs || system.IsKeyDown(reported));
    down_.set(virtualKey);
    lastDownAt_[virtualKey] = time;
    if (repeat) {
        return std::nullopt;
    }
    return Notification{HeldModifiers(system), static_cast<std::intptr_t>(reported)};
}

std::optional<Notification> ClassifyMouse(std::uint32_t message) {
    switch (message) {
        case kMiddleButtonDownMessage:
            return Notification{kMiddleButtonCode, 0};
        case kLeftButtonDownMessage:
        case kRightButtonDownMessage:
        case kXButtonDownMessage:
            return Notification{0, 0, kHookButtonMessage};
        default:
            return std::nullopt;
    }
}

}  // namespace hushpane::hooklib
