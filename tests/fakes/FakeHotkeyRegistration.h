#pragma once

#include <optional>
#include <string>

#include "platform/HotkeyRegistration.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// Logs "hotkey on <modifiers>+<key>" and "hotkey off"; refuses while another program holds it.
class FakeHotkeyRegistration : public HotkeyRegistration {
  public:
    explicit FakeHotkeyRegistration(CallLog& log) : log_(log) {}
    bool heldByAnotherProgram = false;
    // False as on XP and Vista, which refuse a registration without auto-repeats.
    bool knowsNoRepeat = true;
    // The combination registered now, if any.
    struct Combination {
        std::int32_t modifiers;
        std::uint16_t key;
        bool operator==(const Combination&) const = default;
    };
    std::optional<Combination> registered;
    // Whether that registration sends one WM_HOTKEY however long the key is held.
    bool registeredWithoutRepeats = false;

    bool Register(WindowHandle /*window*/, std::int32_t modifiers, std::uint16_t virtualKey,
                  bool noRepeat) override {
        if (noRepeat && !knowsNoRepeat) return false;
        log_.Add("hotkey on " + std::to_string(modifiers) + "+" + std::to_string(virtualKey));
        if (heldByAnotherProgram) return false;
        registered = Combination{modifiers, virtualKey};
        registeredWithoutRepeats = noRepeat;
        return true;
    }
    void Unregister(WindowHandle /*window*/) override {
        log_.Add("hotkey off");
        registered.reset();
    }

  private:
    CallLog& log_;
};

}  // namespace hushpane::fake
