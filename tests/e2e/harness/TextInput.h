#pragma once

#include <string>

namespace hushpane::e2e {

// Types text into whatever has the keyboard focus, one character after another, as the input
// method of any keyboard layout delivers them (SendInput's Unicode packets). False unless
// every event was queued.
bool TypeText(const std::wstring& text);

}  // namespace hushpane::e2e
