#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>

#include "hooklib/InputCodes.h"
#include "platform/HookProtocol.h"

namespace hushpane::hooklib {

// One notification to the target window: its WPARAM/LPARAM pair, and the message that carries
// them.
struct Notification {
    std::uintptr_t wParam = 0;
    std::intptr_t lParam = 0;
    std::uint32_t message = kHookNotifyMessage;

    bool operator==(const Notification&) const = default;
};

// The system's own view of which keys are down, as GetAsyncKeyState gives it. Inside a
// low-level hook it does not yet include the event being hooked.
class SystemKeyState {
  public:
    virtual ~SystemKeyState() = default;
    virtual bool IsKeyDown(std::uint32_t virtualKey) const = 0;
};

// Decides which keyboard events become notifications. It keeps a set of the keys it has seen go
// down, so each press is reported once however long the key auto-repeats, and the key-up of
// each of those keys once. Not thread-safe: only the hook thread uses it.
class InputClassifier {
  public:
    // message is WM_KEYDOWN/WM_SYSKEYDOWN/WM_KEYUP/WM_SYSKEYUP; virtualKey and time (the
    // system's millisecond tick of the event) are as the hook saw them.
    std::optional<Notification> OnKey(std::uint32_t message, std::uint32_t virtualKey,
                                      std::uint32_t time, const SystemKeyState& system);

    // Forgets every key seen down, for a fresh hook session.
    void Reset() { down_.reset(); }

  private:
    std::bitset<kVirtualKeyCount> down_;
    // When each key seen down last went down or repeated.
    std::array<std::uint32_t, kVirtualKeyCount> lastDownAt_{};
};

// Decides whether a low-level mouse message becomes a notification: a middle-button press as a
// press, any other button's as the user's own input. The pointer's moves and the wheel are
// never reported: they come by the hundred, and a hand resting on the mouse makes them too.
std::optional<Notification> ClassifyMouse(std::uint32_t message);

// Left and right modifier keys become the one code a window's WM_KEYDOWN carries for them.
std::uint32_t NormaliseVirtualKey(std::uint32_t virtualKey);

}  // namespace hushpane::hooklib
