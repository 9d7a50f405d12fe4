#include "platform/win32/OwnExecutable.h"

#include <windows.h>

#include <vector>

namespace hushpane::win32 {

std::wstring OwnExecutablePath() {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        // A path that does not fit comes back cut short and filling the buffer, so only a
        // shorter answer is whole.
        // https://learn.microsoft.com/en-us/windows/win32/api/libloaderapi/nf-libloaderapi-getmodulefilenamew
        const DWORD length =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length < buffer.size()) return std::wstring(buffer.data(), length);
        buffer.resize(buffer.size() * 2);
    }
}

std::wstring OwnExecutableFolder() {
    std::wstring path = OwnExecutablePath();
    path.erase(path.find_last_of(L'\\') + 1);
    return path;
}

}  // namespace hushpane::win32
