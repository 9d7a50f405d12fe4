#pragma once

#include <windows.h>

#include "platform/HookLibrary.h"
#include "platform/win32/HookExport.h"

namespace hushpane::win32 {

class Win32HookLibrary : public HookLibrary {
  public:
    bool Load(const char* fileName) override;
    bool ResolveExport(const char* exportName) override;
    bool SetHook(WindowHandle window, std::int32_t enable) override;
    void Free() override;

  private:
    HMODULE module_ = nullptr;
    hooklib::SetHookFunction setHook_ = nullptr;
};

}  // namespace hushpane::win32
