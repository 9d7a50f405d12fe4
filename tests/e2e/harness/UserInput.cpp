/*
 * Builds keyboard and mouse events and queues each gesture with a single SendInput call, which
 * keeps other input from slipping in between its events. HeldKeys spreads one gesture over its
 * lifetime: the constructor presses the keys once the focus has settled, and the destructor
 * releases them.
 */
#include "harness/UserInput.h"

#include <utility>
#include <vector>

#include "harness/FocusSettling.h"

namespace hushpane::e2e {
namespace {

// SendInput's absolute coordinates span the primary screen as 0..65535.
constexpr int kAbsoluteRange = 65535;
// GetAsyncKeyState sets the top bit while the key is down; the other bits must not count.
constexpr SHORT kAsyncKeyDownBit = static_cast<SHORT>(0x8000);

INPUT KeyEvent(WORD key, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    // Supplies the scan code too, for programs that read it instead of the virtual key.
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

LONG ToAbsolute(LONG coordinate, int screenSize) {
    // Divides by the last pixel's index so that both edges are reached: on a screen 1920 wide, 0
    // gives 0, 1919 gives 65535 and 960 gives 32785, as MulDiv rounds to the nearest.
    return MulDiv(coordinate, kAbsoluteRange, screenSize - 1);
}

}  // namespace

bool TapKey(WORD key) {
    return Send({KeyEvent(key, true), KeyEvent(key, false)});
}

HeldKeys::HeldKeys(std::vector<WORD> keys) : keys_(std::move(keys)) {
    if (keys_.empty()) {
        // Holding no keys counts as success, without waiting for the focus.
        pressed_ = true;
        return;
    }
    std::vector<INPUT> inputs;
    for (WORD key : keys_) inputs.push_back(KeyEvent(key, true));
    // If the focus does not settle, no key is sent and pressed_ stays false.
    pressed_ = WaitUntilFocusSettles() && Send(inputs);
}

HeldKeys::~HeldKeys() {
    if (keys_.empty()) return;
    std::vector<INPUT> inputs;
    // Releases in reverse order, as a hand lets go of a shortcut: Ctrl, Shift, A go up as A,
    // Shift, Ctrl.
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
    // All four events go in together, so no delay of ours can stretch the pair beyond the
    // double-click time.
    return Send({MouseEvent(MOUSEEVENTF_LEFTDOWN), MouseEvent(MOUSEEVENTF_LEFTUP),
                 MouseEvent(MOUSEEVENTF_LEFTDOWN), MouseEvent(MOUSEEVENTF_LEFTUP)});
}

}  // namespace hushpane::e2e
