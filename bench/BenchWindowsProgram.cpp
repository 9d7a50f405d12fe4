/*
 * Runs the bench's window program as a child process and steers it from outside. Its windows are
 * found by process id and class, and its hung thread and its end are controlled through named
 * events that carry the same id. WaitUntilOpen has to succeed before the window lists can be
 * relied on. The free functions at the end check or await the visibility of such a list.
 */
#include "BenchWindowsProgram.h"

#include <chrono>
#include <string>

#include "BenchWindowsFacts.h"
#include "harness/Paths.h"
#include "harness/WindowQueries.h"
#include "platform/win32/Owners.h"

namespace hushpane::bench {
namespace {

using Clock = std::chrono::steady_clock;

std::wstring CommandLine(int count, bool withHungWindow) {
    // The quotes keep a folder with spaces in one argument; 100 windows and a hung one give
    // "...\press_bench_windows.exe" 100 --hung.
    std::wstring line = L"\"" + (e2e::OwnFolder() / kBenchWindowsProgramFile).wstring() + L"\" " +
                        std::to_wstring(count);
    if (withHungWindow) line += std::wstring(L" ") + kHungOption;
    return line;
}

}  // namespace

BenchWindowsProgram::BenchWindowsProgram(int count, bool withHungWindow)
    : process_(CommandLine(count, withHungWindow)),
      count_(count),
      withHungWindow_(withHungWindow) {}

BenchWindowsProgram::~BenchWindowsProgram() {
    if (process_.IsRunning()) Quit();
}

bool BenchWindowsProgram::WaitUntilOpen(e2e::milliseconds timeout) {
    return e2e::WaitUntil(
        [this] {
            // Each poll starts afresh, or windows found by an earlier one would be listed twice.
            windows_.clear();
            hungWindow_ = nullptr;
            for (HWND window : e2e::TopLevelWindowsOf(process_.id(), kBenchWindowClass)) {
                if (!IsWindowVisible(window)) return false;
                if (e2e::WindowText(window) == kHungWindowTitle) {
                    hungWindow_ = window;
                } else {
                    windows_.push_back(window);
                }
            }
            // With a count of 100 and a hung window, 99 titled ones or a missing hung one keep the
            // wait going.
            return static_cast<int>(windows_.size()) == count_ &&
                   (hungWindow_ != nullptr) == withHungWindow_;
        },
        timeout);
}

bool BenchWindowsProgram::ReleaseHungThread(e2e::milliseconds timeout) const {
    const hushpane::win32::UniqueHandle caughtUp(
        OpenEventW(SYNCHRONIZE, FALSE, CaughtUpEventName(process_.id()).c_str()));
    // The release is set only once the event that will answer it is open.
    if (!caughtUp || !SetNamedEvent(ReleaseEventName(process_.id()))) return false;
    // A zero wait just reads the event's state, leaving the timeout to WaitUntil.
    return e2e::WaitUntil([&] { return WaitForSingleObject(caughtUp.get(), 0) == WAIT_OBJECT_0; },
                          timeout);
}

std::optional<DWORD> BenchWindowsProgram::Quit() {
    if (!SetNamedEvent(QuitEventName(process_.id()))) return std::nullopt;
    return process_.WaitForExit();
}

bool BenchWindowsProgram::SetNamedEvent(const std::wstring& name) const {
    // Opens and never creates, so a missing event shows up as false.
    const hushpane::win32::UniqueHandle event(OpenEventW(EVENT_MODIFY_STATE, FALSE, name.c_str()));
    return event && SetEvent(event.get());
}

bool AllVisibilityIs(const std::vector<HWND>& windows, bool visible) {
    for (HWND window : windows) {
        if ((IsWindowVisible(window) != FALSE) != visible) return false;
    }
    return true;
}

bool WaitUntilVisibilityIs(const std::vector<HWND>& windows, bool visible,
                           e2e::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    // A window the pass has reached stays as it is, so each poll starts at the first one
    // still waiting.
    std::size_t waiting = 0;
    for (;;) {
        while (waiting < windows.size() &&
               (IsWindowVisible(windows[waiting]) != FALSE) == visible) {
            ++waiting;
        }
        // Tested before the deadline, so a pass that completes on the last poll still counts.
        if (waiting == windows.size()) return true;
        if (Clock::now() >= deadline) return false;
        e2e::PumpMessagesFor(e2e::milliseconds(1));
    }
}

}  // namespace hushpane::bench
