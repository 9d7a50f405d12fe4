#pragma once

#include <chrono>
#include <functional>

namespace hushpane::e2e {

using std::chrono::milliseconds;

// How long one step of the program under test may take before we call it a failure. Generous,
// because a loaded machine running Wine can stall for a second or two.
inline constexpr milliseconds kStepTimeout{10000};

// Polls condition until it holds or timeout passes; returns whether it held. This thread's
// messages are handled meanwhile, so no program sending one to us is kept waiting.
bool WaitUntil(const std::function<bool()>& condition, milliseconds timeout = kStepTimeout);

// Lets period pass while handling this thread's messages.
void PumpMessagesFor(milliseconds period);

// Polls condition for the whole period; returns false as soon as it fails once.
bool HoldsFor(const std::function<bool()>& condition, milliseconds period);

// Wine brings its record of which keys are down in line with the X server's each time the
// focus moves to another window, and the X server never sees keys sent with SendInput: a
// modifier held while the focus still moves, as it does for a while after windows open, hide
// or go, is let go halfway. A user pressing a combination has long let the desktop settle; so
// does this, by waiting until the foreground window has stayed the same a while. Whether it
// settled before the step timeout.
bool WaitUntilFocusSettles();

}  // namespace hushpane::e2e
