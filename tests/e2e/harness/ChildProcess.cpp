#include "harness/ChildProcess.h"

#include <vector>

namespace hushpane::e2e {
namespace {

// Any value will do: it only tells our own termination apart in a debugger.
constexpr UINT kTerminatedExitCode = 0xDEAD;
constexpr milliseconds kTerminationTimeout{5000};
// Wine reports a child that ended while it was still being set up as ERROR_INTERNAL_ERROR.
// Under load that happens now and then to a program that starts normally a moment later.
constexpr int kStartAttempts = 3;
constexpr DWORD kStartRetryPauseMs = 250;

}  // namespace

ChildProcess::ChildProcess(const std::wstring& commandLine, const std::wstring& workingFolder)
    : commandLine_(commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
        // CreateProcessW may write into the command line.
        std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
        writable.push_back(L'\0');
        if (CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                           &info_)) {
            startError_ = ERROR_SUCCESS;
            return;
        }
        startError_ = GetLastError();
        info_ = {};
        if (startError_ != ERROR_INTERNAL_ERROR || attempt == kStartAttempts) return;
        Sleep(kStartRetryPauseMs);
    }
}

ChildProcess::~ChildProcess() {
    if (!started()) return;
    Terminate();
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

bool ChildProcess::IsRunning() const {
    return started() && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> ChildProcess::WaitForExit(milliseconds timeout) const {
    if (!started()) return std::nullopt;
    if (!WaitUntil([this] { return !IsRunning(); }, timeout)) return std::nullopt;
    DWORD code = 0;
    if (!GetExitCodeProcess(info_.hProcess, &code)) return std::nullopt;
    return code;
}

bool ChildProcess::WaitUntilIdle(milliseconds timeout) const {
    return started() && WaitForInputIdle(info_.hProcess, static_cast<DWORD>(timeout.count())) == 0;
}

void ChildProcess::Terminate() {
    if (!IsRunning()) return;
    TerminateProcess(info_.hProcess, kTerminatedExitCode);
    WaitForSingleObject(info_.hProcess, static_cast<DWORD>(kTerminationTimeout.count()));
}

}  // namespace hushpane::e2e
