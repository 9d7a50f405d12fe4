/*
 * Answers from flags a test sets and logs each call first, so refused calls show in the log too.
 * No order is enforced: SetHook does not look at whether Load or ResolveExport succeeded.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/HookLibrary.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

class FakeHookLibrary : public HookLibrary {
  public:
    explicit FakeHookLibrary(CallLog& log) : log_(log) {}
    bool libraryPresent = true;
    bool exportPresent = true;
    // Whether the system lets the library install its hooks.
    bool hooksAllowed = true;

    bool Load(const char* fileName) override {
        log_.Add(std::string("LoadLibrary ") + fileName);
        return libraryPresent;
    }
    bool ResolveExport(const char* exportName) override {
        log_.Add(std::string("GetProcAddress ") + exportName);
        return exportPresent;
    }
    bool SetHook(WindowHandle window, std::int32_t enable) override {
        log_.Add("SetHook " + std::to_string(window) + " " + std::to_string(enable));
        // Switching off with 0 succeeds even while hooks are not allowed.
        return enable == 0 || hooksAllowed;
    }
    void Free() override { log_.Add("FreeLibrary"); }

  private:
    CallLog& log_;
};

}  // namespace hushpane::fake
