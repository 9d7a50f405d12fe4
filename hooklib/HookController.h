#pragma once

#include <windows.h>

namespace hushpane::hooklib {

// What SetHook does, serialised so that calls from several threads, repeated calls and calls in
// any order leave one consistent state.
bool EnableHook(HWND target);
bool DisableHook();

// The lock behind that serialisation lives from the library's load to its unload.
void CreateHookControllerLock();
void DeleteHookControllerLock();

}  // namespace hushpane::hooklib
