#pragma once

#include <windows.h>

namespace hushpane::hooklib {

// The low-level hook procedures. They run on the hook thread only, classify the event, post at
// most one notification and always pass the event on: input is never swallowed.
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK MouseHookProc(int code, WPARAM wParam, LPARAM lParam);

// Called by the hook thread before it installs the hooks, so a new session starts with no key
// remembered as held.
void ResetInputState();

}  // namespace hushpane::hooklib
