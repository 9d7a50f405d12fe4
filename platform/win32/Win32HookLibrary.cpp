#include "platform/win32/Win32HookLibrary.h"

namespace hushpane::win32 {

bool Win32HookLibrary::Load(const char* fileName) {
    module_ = LoadLibraryA(fileName);
    return module_ != nullptr;
}

bool Win32HookLibrary::ResolveExport(const char* exportName) {
    setHook_ = reinterpret_cast<hooklib::SetHookFunction>(
        reinterpret_cast<void*>(GetProcAddress(module_, exportName)));
    return setHook_ != nullptr;
}

void Win32HookLibrary::SetHook(WindowHandle window, std::int32_t enable) {
    if (setHook_) setHook_(reinterpret_cast<HWND>(window), enable);
}

void Win32HookLibrary::Free() {
    if (module_) FreeLibrary(module_);
    module_ = nullptr;
    setHook_ = nullptr;
}

}  // namespace hushpane::win32
