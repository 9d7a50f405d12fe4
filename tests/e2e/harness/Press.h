#pragma once

#include <windows.h>

#include <vector>

#include "harness/UserInput.h"

namespace hushpane::e2e {

// In Press::key: a click of the middle button rather than a key.
inline constexpr WORD kMiddleButton = VK_MBUTTON;

// What a user presses to hide or show: modifier keys held, then one key or the middle button.
struct Press {
    const char* name;
    std::vector<WORD> modifiers;
    WORD key;
};

// Makes the press, and keeps its modifiers down until it goes, as a user keeps Ctrl held
// while the program reacts: let go at once, and a hook that runs late on a busy machine would
// find them up already when it looks at the key.
class HeldPress {
  public:
    explicit HeldPress(const Press& press);

    bool sent() const { return sent_; }

  private:
    HeldKeys modifiers_;
    bool sent_;
};

}  // namespace hushpane::e2e
