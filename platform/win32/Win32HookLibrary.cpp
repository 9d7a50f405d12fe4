/*
 * Loads a DLL from the program's own folder, looks up one export in it and passes hook requests on
 * to that export. Load has to succeed before ResolveExport can find anything, and SetHook answers
 * false while no export is held.
 */
#include "platform/win32/Win32HookLibrary.h"

#include <string>

#include "platform/win32/HwndConversion.h"
#include "platform/win32/OwnExecutable.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {

bool Win32HookLibrary::Load(const char* fileName) {
    // By its full path, so the search order, which includes the current folder, never applies.
    const std::wstring path = OwnExecutableFolder() + Widen(fileName);
    module_.reset(LoadLibraryW(path.c_str()));
    return static_cast<bool>(module_);
}

bool Win32HookLibrary::ResolveExport(const char* exportName) {
    setHook_ = reinterpret_cast<hooklib::SetHookFunction>(
        reinterpret_cast<void*>(GetProcAddress(module_.get(), exportName)));
    return setHook_ != nullptr;
}

bool Win32HookLibrary::SetHook(WindowHandle window, std::int32_t enable) {
    return setHook_ && setHook_(ToHwnd(window), enable) != FALSE;
}

void Win32HookLibrary::Free() {
    module_.reset();
    // The pointer leads into the module just released; cleared, it makes a later SetHook answer
    // false instead of calling into unloaded code.
    setHook_ = nullptr;
}

}  // namespace hushpane::win32
