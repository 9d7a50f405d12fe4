#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "harness/Programs.h"
#include "harness/Wait.h"

namespace hushpane::bench {

// press_bench_windows.exe from our own folder: count titled windows of another process, and
// optionally one more on a thread of it that has stopped taking messages.
class BenchWindowsProgram {
  public:
    BenchWindowsProgram(int count, bool withHungWindow);
    // Lets the hung thread go and ends the program; the ChildProcess kills what is left.
    ~BenchWindowsProgram();
    BenchWindowsProgram(const BenchWindowsProgram&) = delete;
    BenchWindowsProgram& operator=(const BenchWindowsProgram&) = delete;

    const e2e::ChildProcess& process() const { return process_; }

    // Until every window is on screen; then windows() and hungWindow() name them.
    bool WaitUntilOpen(e2e::milliseconds timeout = e2e::kStepTimeout);
    // The windows whose thread takes its messages, in the order they were opened.
    const std::vector<HWND>& windows() const { return windows_; }
    HWND hungWindow() const { return hungWindow_; }

    // Lets the hung thread take its messages again and waits until it has taken those that
    // queued up meanwhile; it stays responsive from then on. False if it did not catch up
    // within timeout.
    bool ReleaseHungThread(e2e::milliseconds timeout = e2e::kStepTimeout) const;
    // Asks the program to end and waits; its exit code if it ended within the step timeout.
    std::optional<DWORD> Quit();

  private:
    bool SetNamedEvent(const std::wstring& name) const;

    e2e::ChildProcess process_;
    int count_;
    bool withHungWindow_;
    std::vector<HWND> windows_;
    HWND hungWindow_ = nullptr;
};

// Whether every window's visibility is as wanted.
bool AllVisibilityIs(const std::vector<HWND>& windows, bool visible);

// Polls, more finely than the harness's waits so that short passes can be timed, until every
// window's visibility is as wanted; false if timeout passes first.
bool WaitUntilVisibilityIs(const std::vector<HWND>& windows, bool visible,
                           e2e::milliseconds timeout);

}  // namespace hushpane::bench
