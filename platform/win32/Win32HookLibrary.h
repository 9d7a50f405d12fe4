#pragma once

#include <windows.h>

#include "platform/HookLibrary.h"
#include "platform/win32/HookExport.h"
#include "platform/win32/Owners.h"

namespace hushpane::win32 {

class Win32HookLibrary : public HookLibrary {
  public:
    bool Load(const char* fileName) override;
    bool ResolveExport(const char* exportName) override;
    bool SetHook(WindowHandle window, std::int32_t enable) override;
    void Free() override;

  private:
    // Freed by Free. Should this object end with the library still loaded, its owner frees it:
    // harmless even with hooks running, as their thread holds a reference of its own.
    UniqueModule module_;
    hooklib::SetHookFunction setHook_ = nullptr;
};

}  // namespace hushpane::win32
