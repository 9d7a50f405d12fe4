#pragma once

#include <windows.h>

#include <vector>

namespace hushpane::e2e {

// Input through SendInput: it goes down the same path as a user's keyboard and mouse, so the
// program's desktop-wide hooks see it. Each returns whether every event was queued.

// Presses and releases key.
bool TapKey(WORD key);

// Keys held down for as long as the object lives, like a user keeping Ctrl pressed while the
// program reacts; released in reverse order at the end, whatever happened meanwhile. Pressing
// waits until the focus has settled (see WaitUntilFocusSettles), so that Wine keeps them down.
class HeldKeys {
  public:
    explicit HeldKeys(std::vector<WORD> keys);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    // Whether the focus settled and every key went down.
    bool pressed() const { return pressed_; }
    // Whether the system still counts every key as down; a failure message can tell from it
    // whether the desktop let go of them.
    bool StillDown() const;

  private:
    std::vector<WORD> keys_;
    bool pressed_;
};

bool MoveMouseTo(POINT screenPoint);
bool ClickMouse(DWORD downFlag, DWORD upFlag);
bool DoubleClickLeft();

}  // namespace hushpane::e2e
