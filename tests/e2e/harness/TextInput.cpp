/*
 * Turns each UTF-16 unit into a key press and release and queues them all in one SendInput call,
 * so other input cannot get in between.
 */
#include "harness/TextInput.h"

#include <windows.h>

#include <vector>

namespace hushpane::e2e {
namespace {

INPUT CharacterEvent(wchar_t character, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    // With KEYEVENTF_UNICODE the character travels in wScan and wVk must stay 0.
    input.ki.wScan = character;
    input.ki.dwFlags = KEYEVENTF_UNICODE | (down ? 0 : KEYEVENTF_KEYUP);
    return input;
}

}  // namespace

bool TypeText(const std::wstring& text) {
    std::vector<INPUT> inputs;
    for (wchar_t character : text) {
        inputs.push_back(CharacterEvent(character, true));
        inputs.push_back(CharacterEvent(character, false));
    }
    const auto count = static_cast<UINT>(inputs.size());
    return SendInput(count, inputs.data(), sizeof(INPUT)) == count;
}

}  // namespace hushpane::e2e
