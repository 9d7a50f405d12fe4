#include "hiding/TriggerHotkey.h"

#include "platform/HookProtocol.h"

namespace hushpane {
namespace {

// Virtual-key codes run from 1 to 254.
constexpr std::int32_t kLowestKey = 1;
constexpr std::int32_t kHighestKey = 254;

}  // namespace

TriggerHotkey::TriggerHotkey(HotkeyRegistration& registration, MessageBoxes& boxes,
                             const Settings& settings, std::function<WindowHandle()> window)
    : registration_(registration), boxes_(boxes), settings_(settings), window_(std::move(window)) {
    boxes_.WatchOpenBoxes([this](bool anyOpen) { BoxesOpen(anyOpen); });
}

TriggerHotkey::~TriggerHotkey() {
    boxes_.WatchOpenBoxes(nullptr);
    Release();
}

void TriggerHotkey::Claim() {
    claimed_ = true;
    // Taken again for the trigger in force now, should it have changed since.
    Unregister();
    if (!boxOpen_) Register();
}

void TriggerHotkey::Release() {
    claimed_ = false;
    Unregister();
}

void TriggerHotkey::Register() {
    const std::int32_t key = settings_.HotkeyKey;
    // Only Alt and Ctrl: the library reports no other modifier, and a code it never sends is
    // no trigger of ours.
    const std::int32_t modifiers = settings_.HotkeyModifier;
    if (key < kLowestKey || key > kHighestKey) return;
    if ((modifiers & ~hooklib::kModifierCtrlAlt) != 0) return;
    const auto virtualKey = static_cast<std::uint16_t>(key);
    // Systems before Windows 7 refuse the flag for auto-repeats. A refusal can also mean that
    // another program holds the combination, so it is tried once without either way; the
    // controller counts a held key as one press with repeats too.
    registered_ = registration_.Register(window_(), modifiers, virtualKey, /*noRepeat=*/true) ||
                  registration_.Register(window_(), modifiers, virtualKey, /*noRepeat=*/false);
}

void TriggerHotkey::Unregister() {
    if (!registered_) return;
    registration_.Unregister(window_());
    registered_ = false;
}

void TriggerHotkey::BoxesOpen(bool anyOpen) {
    boxOpen_ = anyOpen;
    if (anyOpen) {
        Unregister();
    } else if (claimed_) {
        Register();
    }
}

}  // namespace hushpane
