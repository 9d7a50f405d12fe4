#include "hook/HookBinding.h"

#include "platform/HookProtocol.h"

namespace hushpane {

HookBinding::Result HookBinding::Bind(WindowHandle window) {
    if (!library_.Load(hooklib::kHookLibraryFileName)) return Result::LibraryMissing;
    if (!library_.ResolveExport(hooklib::kSetHookExportName)) {
        library_.Free();
        return Result::ExportMissing;
    }
    if (!library_.SetHook(window, 1)) {
        // It has nothing running when it says no, so it can go at once.
        library_.Free();
        return Result::HooksRefused;
    }
    bound_ = true;
    return Result::Bound;
}

void HookBinding::Unbind() {
    if (!bound_) return;
    // The library joins its own thread before SetHook returns, so freeing it is safe.
    library_.SetHook(kNoWindow, 0);
    library_.Free();
    bound_ = false;
}

}  // namespace hushpane
