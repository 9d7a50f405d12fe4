// e2e_refusinghooks.dll: installed under the hook library's name, it offers the entry point but
// answers as the real library does when the system refuses its low-level hooks.
#include <windows.h>

#include <type_traits>

#include "platform/win32/HookExport.h"

extern "C" __declspec(dllexport) BOOL WINAPI SetHook(HWND /*window*/, int /*enable*/) {
    return FALSE;
}

static_assert(std::is_same_v<decltype(&SetHook), hushpane::hooklib::SetHookFunction>,
              "the stand-in must be called as the real export is");
