#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "harness/Wait.h"

namespace hushpane::e2e {

// A process this test started. Whatever is still running when the object goes away is
// terminated, so a failed test never leaves its programs behind for the next one.
class ChildProcess {
  public:
    // commandLine is searched for like the Run box does (own folder, system folders, PATH).
    explicit ChildProcess(const std::wstring& commandLine, const std::wstring& workingFolder = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return info_.hProcess != nullptr; }
    // The CreateProcess error when it did not start.
    DWORD startError() const { return startError_; }
    DWORD id() const { return info_.dwProcessId; }
    const std::wstring& commandLine() const { return commandLine_; }

    bool IsRunning() const;
    // The exit code once it has ended within timeout, else nothing.
    std::optional<DWORD> WaitForExit(milliseconds timeout = kStepTimeout) const;
    // Until it waits for input with nothing pending: its first windows are up by then.
    bool WaitUntilIdle(milliseconds timeout = kStepTimeout) const;
    void Terminate();

  private:
    std::wstring commandLine_;
    PROCESS_INFORMATION info_{};
    DWORD startError_ = ERROR_SUCCESS;
};

}  // namespace hushpane::e2e
