#pragma once

#include <cstdint>

#include "platform/Types.h"

namespace hushpane {

// The input-hook library, loaded by file name and driven through its one export.
class HookLibrary {
  public:
    virtual ~HookLibrary() = default;

    // LoadLibraryA by file name alone, so the standard search order applies.
    virtual bool Load(const char* fileName) = 0;
    // GetProcAddress for the plain export name.
    virtual bool ResolveExport(const char* exportName) = 0;
    virtual void SetHook(WindowHandle window, std::int32_t enable) = 0;
    virtual void Free() = 0;
};

}  // namespace hushpane
