#include <windows.h>

#include <type_traits>

#include "hooklib/HookController.h"
#include "platform/win32/HookExport.h"

extern "C" __declspec(dllexport) BOOL WINAPI SetHook(HWND window, int enable) {
    if (enable != 0) {
        return hushpane::hooklib::EnableHook(window) ? TRUE : FALSE;
    }
    return hushpane::hooklib::DisableHook() ? TRUE : FALSE;
}

static_assert(std::is_same_v<decltype(&SetHook), hushpane::hooklib::SetHookFunction>,
              "the export must match the type the program calls it through");

// Detach does nothing but drop the lock, and nothing more may be done there:
// - FreeLibrary without SetHook(NULL, 0) first: the hook thread holds its own reference on this
//   DLL, so this call cannot come while the thread runs; the DLL simply stays loaded until
//   SetHook(NULL, 0) or process exit. Joining the thread here instead would deadlock, because
//   a thread needs the loader lock we are called under to finish exiting.
// - Process exit (reserved != nullptr): Windows has already ended the hook thread and removes
//   its hooks itself; touching the thread's state now could only do harm, and the lock goes
//   with the process.
// https://learn.microsoft.com/en-us/windows/win32/dlls/dllmain
BOOL WINAPI DllMain(HINSTANCE /*instance*/, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        hushpane::hooklib::CreateHookControllerLock();
    } else if (reason == DLL_PROCESS_DETACH && reserved == nullptr) {
        hushpane::hooklib::DeleteHookControllerLock();
    }
    return TRUE;
}
