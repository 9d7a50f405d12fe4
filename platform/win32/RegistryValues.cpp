#include "platform/win32/RegistryValues.h"

#include <vector>

namespace hushpane::win32 {
namespace {

bool IsString(DWORD type) {
    return type == REG_SZ || type == REG_EXPAND_SZ;
}

}  // namespace

std::optional<std::wstring> ReadStringValue(HKEY key, const wchar_t* name) {
    DWORD type = REG_NONE;
    DWORD size = 0;
    LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, nullptr, &size);
    std::vector<wchar_t> buffer;
    // The value may grow between asking its size and reading it.
    while (status == ERROR_SUCCESS || status == ERROR_MORE_DATA) {
        if (!IsString(type)) return std::nullopt;
        // Rounded up, as a value's size in bytes may be odd, with one spare character: a
        // stored string need not end with its terminator.
        // https://learn.microsoft.com/en-us/windows/win32/api/winreg/nf-winreg-regqueryvalueexw
        buffer.assign((size + sizeof(wchar_t) - 1) / sizeof(wchar_t) + 1, L'\0');
        size = static_cast<DWORD>((buffer.size() - 1) * sizeof(wchar_t));
        status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                                  &size);
        // The spare character stays a terminator, and the text ends at the first one.
        if (status == ERROR_SUCCESS && IsString(type)) return std::wstring(buffer.data());
    }
    return std::nullopt;
}

std::optional<DWORD> ReadDwordValue(HKEY key, const wchar_t* name) {
    DWORD type = REG_NONE;
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD || size != sizeof(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace hushpane::win32
