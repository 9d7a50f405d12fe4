#pragma once

#include <windows.h>

#include <string>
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
    enum class Timing {
        // As a user who has let the desktop settle first.
        AfterFocusSettles,
        // At once, as a user typing on straight after the screen changed.
        AtOnce,
    };

    explicit HeldKeys(std::vector<WORD> keys, Timing timing = Timing::AfterFocusSettles);
    ~HeldKeys();
    HeldKeys(const HeldKeys&) = delete;
    HeldKeys& operator=(const HeldKeys&) = delete;

    // Whether the focus settled (if waited for) and every key went down.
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

// Types text into whatever has the keyboard focus, one character after another, as the input
// method of any keyboard layout delivers them (SendInput's Unicode packets). False unless
// every event was queued.
bool TypeText(const std::wstring& text);

// A left click at that screen point, with the mouse moved there first.
bool ClickAt(POINT screenPoint);
// A left click in the middle of the control, as a user aims at it; false, with no click, when
// something else lies on top of that point.
bool ClickControl(HWND control);

}  // namespace hushpane::e2e
