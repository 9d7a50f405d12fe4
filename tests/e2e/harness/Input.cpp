/*
 * Turns keys, clicks and text into INPUT records and passes them to SendInput in batches, so that
 * other input cannot fall between the events of one batch. HeldKeys presses in its constructor and
 * releases in its destructor; HeldPress builds on it and sends one key or click in between.
 */
#include "harness/Input.h"

#include <windows.h>

#include <utility>
#include <vector>

#include "harness/Wait.h"

namespace hushpane::e2e {
namespace {

// SendInput's absolute coordinates span the primary screen as 0..65535.
constexpr int kAbsoluteRange = 65535;
// The cast is needed because 0x8000 is beyond SHORT's positive range; GetAsyncKeyState sets this
// bit while the key is down.
constexpr SHORT kAsyncKeyDownBit = static_cast<SHORT>(0x8000);

INPUT KeyEvent(WORD key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    return input;
}

INPUT MouseEvent(DWORD flags) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return input;
}

// Success is judged by the count alone: the last error after a successful call can be stale.
bool Send(std::vector<INPUT> inputs) {
    const UINT count = static_cast<UINT>(inputs.size());
    return SendInput(count, inputs.data(), sizeof(INPUT)) == count;
}

// The last pixel is screenSize - 1, so on a screen 1024 wide 0 becomes 0 and 1023 becomes 65535.
LONG ToAbsolute(LONG coordinate, int screenSize) {
    return MulDiv(coordinate, kAbsoluteRange, screenSize - 1);
}

// With KEYEVENTF_UNICODE the character travels in wScan and wVk has to stay zero.
INPUT CharacterEvent(wchar_t character, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (down ? 0 : KEYEVENTF_KEYUP);
    return input;
}

}  // namespace

bool TapKey(WORD key) {
    return Send({KeyEvent(key, true), KeyEvent(key, false)});
}

HeldKeys::HeldKeys(std::vector<WORD> keys, Timing timing) : keys_(std::move(keys)) {
    // With nothing to press there is no wait for the focus, and a press without modifiers can go
    // ahead.
    if (keys_.empty()) {
        pressed_ = true;
        return;
    }
    std::vector<INPUT> inputs;
    for (WORD key : keys_) inputs.push_back(KeyEvent(key, true));
    pressed_ = (timing == Timing::AtOnce || WaitUntilFocusSettles()) && Send(inputs);
}

// Sends the releases even if pressed_ is false, because SendInput may have queued part of the
// batch.
HeldKeys::~HeldKeys() {
    if (keys_.empty()) return;
    std::vector<INPUT> inputs;
    for (auto key = keys_.rbegin(); key != keys_.rend(); ++key) {
        inputs.push_back(KeyEvent(*key, false));
    }
    Send(inputs);
}

bool HeldKeys::StillDown() const {
    for (WORD key : keys_) {
        if ((GetAsyncKeyState(key) & kAsyncKeyDownBit) == 0) return false;
    }
    return true;
}

bool MoveMouseTo(POINT screenPoint) {
    INPUT move = MouseEvent(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    move.mi.dx = ToAbsolute(screenPoint.x, GetSystemMetrics(SM_CXSCREEN));
    move.mi.dy = ToAbsolute(screenPoint.y, GetSystemMetrics(SM_CYSCREEN));
    return Send({move});
}

bool ClickMouse(DWORD downFlag, DWORD upFlag) {
    return Send({MouseEvent(downFlag), MouseEvent(upFlag)});
}

bool DoubleClickLeft() {
    return Send({MouseEvent(MOUSEEVENTF_LEFTDOWN), MouseEvent(MOUSEEVENTF_LEFTUP),
                 MouseEvent(MOUSEEVENTF_LEFTDOWN), MouseEvent(MOUSEEVENTF_LEFTUP)});
}

// modifiers_ is declared first, so its keys go down before the press; if they did not, nothing
// more is sent.
HeldPress::HeldPress(const Press& press)
    : modifiers_(press.modifiers),
      sent_(modifiers_.pressed() &&
            (press.key == kMiddleButton ? ClickMouse(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP)
                                        : TapKey(press.key))) {}

bool TypeText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t character : text) {
        inputs.push_back(CharacterEvent(character, true));
        inputs.push_back(CharacterEvent(character, false));
    }
    return Send(inputs);
}

bool ClickAt(POINT screenPoint) {
    return MoveMouseTo(screenPoint) && ClickMouse(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP);
}

bool ClickControl(HWND control) {
    RECT bounds;
    if (!GetWindowRect(control, &bounds)) return false;
    const POINT middle{(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    // WindowFromPoint passes over hidden and disabled windows, so such a control is refused here
    // too.
    if (WindowFromPoint(middle) != control) return false;
    return ClickAt(middle);
}

}  // namespace hushpane::e2e
