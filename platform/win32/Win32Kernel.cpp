#include "platform/win32/Win32Kernel.h"

#include <windows.h>

#include <vector>

#include "platform/win32/Utf.h"

namespace hushpane::win32 {

bool Win32Kernel::CreateSingleInstanceMutex(const char* name) {
    // The handle is deliberately never closed: the system releases it with the process.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, name);
    return mutex != nullptr && GetLastError() != ERROR_ALREADY_EXISTS;
}

std::string Win32Kernel::ExecutablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size()) return Narrow(std::wstring(buffer.data(), length));
        buffer.resize(buffer.size() * 2);
    }
}

}  // namespace hushpane::win32
