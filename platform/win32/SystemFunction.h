#pragma once

#include <windows.h>

namespace hushpane::win32 {

// A function of a system library that is already loaded into every process of ours, looked up
// at run time: the program must start on systems whose library lacks it (XP SP3, Server 2003),
// where a static import would stop it before WinMain. Null where it is missing.
template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
    const HMODULE module = GetModuleHandleW(library);
    if (!module) return nullptr;
    // Through void*: a FARPROC cast straight to another function type is warned about.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace hushpane::win32
