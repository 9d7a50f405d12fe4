#include "harness/ChildProcess.h"

#include <vector>

namespace hushpane::e2e {
namespace {

// Any value will do: it only tells our own termination apart in a debugger.
constexpr UINT kTerminatedExitCode = 0xDEAD;
constexpr milliseconds kTerminationTimeout{5000};

}  // namespace

ChildProcess::ChildProcess(const std::wstring& commandLine, const std::wstring& workingFolder)
    : commandLine_(commandLine) {
    // CreateProcessW may write into the command line.
    std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
    writable.push_back(L'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                        &info_)) {
        startError_ = GetLastError();
        info_ = {};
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
