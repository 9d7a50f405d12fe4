#pragma once

namespace hushpane::e2e {

// Wine brings its record of which keys are down in line with the X server's each time the
// focus moves to another window, and the X server never sees keys sent with SendInput: a
// modifier held while the focus still moves, as it does for a while after windows open, hide
// or go, is let go halfway. A user pressing a combination has long let the desktop settle; so
// does this, by waiting until the foreground window has stayed the same a while. Whether it
// settled before the step timeout.
bool WaitUntilFocusSettles();

}  // namespace hushpane::e2e
