#pragma once

#include <windows.h>

#include <string>

#include "platform/win32/Owners.h"

// The shell's own list of the icons it has seen, as Windows 11 keeps it under HKCU. Wine keeps
// none, so the test programs, the tests and the bench write the entries the shell would have.
namespace hushpane::notifyicons {

inline constexpr wchar_t kListKey[] = L"Control Panel\\NotifyIconSettings";

struct NotifyIconEntry {
    // The full Windows path of the program that added the icon.
    std::wstring executablePath;
    UINT uid;
    std::wstring initialTooltip;
    // 1: shown on the taskbar rather than in the overflow.
    DWORD isPromoted;
};

// name: the entry's subkey, a decimal number as the shell names them. False if it could not be
// written whole.
inline bool WriteNotifyIconEntry(const std::wstring& name, const NotifyIconEntry& entry) {
    const std::wstring path = std::wstring(kListKey) + L"\\" + name;
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const win32::UniqueRegistryKey key(opened);
    const auto setString = [&](const wchar_t* value, const std::wstring& text) {
        const auto bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        return RegSetValueExW(key.get(), value, 0, REG_SZ,
                              reinterpret_cast<const BYTE*>(text.c_str()), bytes) == ERROR_SUCCESS;
    };
    const auto setNumber = [&](const wchar_t* value, DWORD number) {
        return RegSetValueExW(key.get(), value, 0, REG_DWORD,
                              reinterpret_cast<const BYTE*>(&number),
                              sizeof(number)) == ERROR_SUCCESS;
    };
    return setString(L"ExecutablePath", entry.executablePath) && setNumber(L"UID", entry.uid) &&
           setString(L"InitialTooltip", entry.initialTooltip) &&
           setNumber(L"IsPromoted", entry.isPromoted);
}

}  // namespace hushpane::notifyicons
