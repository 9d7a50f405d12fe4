#include "platform/win32/Win32Kernel.h"

#include <windows.h>

#include <vector>

#include "platform/win32/OwnExecutable.h"
#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {

bool Win32Kernel::CreateSingleInstanceMutex(const char* name) {
    // The handle is deliberately never closed: the system releases it with the process.
    // https://learn.microsoft.com/en-us/windows/win32/api/synchapi/nf-synchapi-createmutexa
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
    return mutex != nullptr && GetLastError() != ERROR_ALREADY_EXISTS;
}

std::string Win32Kernel::ExecutablePath() {
    return Narrow(OwnExecutablePath());
}

std::string Win32Kernel::CurrentDirectory() {
    // Asked with too small a buffer, the call gives the size needed with the terminator;
    // otherwise the length without it. Another thread may change the directory in between.
    // https://learn.microsoft.com/en-us/windows/win32/api/winbase/nf-winbase-getcurrentdirectory
    std::vector<wchar_t> buffer;
    DWORD length = GetCurrentDirectoryW(0, nullptr);
    while (length >= buffer.size()) {
        if (length == 0) return {};
        buffer.resize(length);
        length = GetCurrentDirectoryW(static_cast<DWORD>(buffer.size()), buffer.data());
    }
    return Narrow(std::wstring(buffer.data(), length));
}

std::uint32_t Win32Kernel::CurrentProcessId() {
    return GetCurrentProcessId();
}

std::optional<std::uint64_t> Win32Kernel::ProcessStartTime(std::uint32_t processId) {
    // The limited right is enough from Vista on; XP knows only the full query right.
    // https://learn.microsoft.com/en-us/windows/win32/procthread/process-security-and-access-rights
    win32::UniqueHandle process(
        OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, processId));
    if (!process) {
        process.reset(OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, processId));
    }
    if (!process) return std::nullopt;
    FILETIME created{};
    FILETIME exited{};
    FILETIME kernelTime{};
    FILETIME userTime{};
    // A process that has ended lives on while anyone holds a handle to it: that is no run.
    if (WaitForSingleObject(process.get(), 0) != WAIT_TIMEOUT ||
        !GetProcessTimes(process.get(), &created, &exited, &kernelTime, &userTime)) {
        return std::nullopt;
    }
    return (static_cast<std::uint64_t>(created.dwHighDateTime) << 32) | created.dwLowDateTime;
}

}  // namespace hushpane::win32
