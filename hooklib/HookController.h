#pragma once

#include <windows.h>

namespace hushpane::hooklib {

// What SetHook does, serialised so that calls from several threads, repeated calls and calls in
// any order leave one consistent state.
bool EnableHook(HWND target);
bool DisableHook();

}  // namespace hushpane::hooklib
