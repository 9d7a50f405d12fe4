#pragma once

#include <cstdint>

#include "platform/Types.h"

namespace hushpane {

// The input-hook library, loaded from beside the executable and driven through its one export.
class HookLibrary {
  public:
    virtual ~HookLibrary() = default;

    // Loads the library of that file name from the executable's own folder and from nowhere
    // else: a library of the same name in the current folder or on the path is never ours.
    virtual bool Load(const char* fileName) = 0;
    // GetProcAddress for the plain export name.
    virtual bool ResolveExport(const char* exportName) = 0;
    // False when the library could not do it: with enable 1, its hooks were refused.
    virtual bool SetHook(WindowHandle window, std::int32_t enable) = 0;
    virtual void Free() = 0;
};

}  // namespace hushpane
