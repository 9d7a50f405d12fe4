#include "hiding/BoxClosingKeys.h"

#include "platform/HookProtocol.h"
#include "settings/Settings.h"

namespace hushpane {
namespace {

constexpr std::int32_t kReturnKey = 0x0D;  // VK_RETURN
constexpr std::int32_t kSpaceKey = 0x20;   // VK_SPACE
constexpr std::int32_t kF4Key = 0x73;      // VK_F4

}  // namespace

bool IsKeyThatClosesBox(std::int32_t modifier, std::int32_t key) {
    if (modifier == hooklib::kModifierNone)
        return key == kEscKey || key == kReturnKey || key == kSpaceKey;
    return modifier == hooklib::kModifierAlt && key == kF4Key;
}

}  // namespace hushpane
