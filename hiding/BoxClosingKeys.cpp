/*
 * Matches key and modifier together, so Alt+Esc and a plain F4 both give false.
 */
#include "hiding/BoxClosingKeys.h"

#include "platform/HookProtocol.h"
#include "platform/VirtualKeys.h"

namespace hushpane {

bool IsKeyThatClosesBox(std::int32_t modifier, std::int32_t key) {
    if (modifier == hooklib::kModifierNone)
        return key == kVkEscape || key == kVkReturn || key == kVkSpace;
    return modifier == hooklib::kModifierAlt && key == kVkF4;
}

}  // namespace hushpane
