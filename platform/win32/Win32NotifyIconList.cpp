#include "platform/win32/Win32NotifyIconList.h"

#include <windows.h>

#include "platform/win32/Owners.h"
#include "platform/win32/RegistryValues.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {
namespace {

constexpr wchar_t kListKey[] = L"Control Panel\\NotifyIconSettings";
// Registry key names are at most 255 characters.
// https://learn.microsoft.com/en-us/windows/win32/sysinfo/registry-element-size-limits
constexpr DWORD kLongestKeyName = 256;

std::optional<std::string> ReadUtf8(HKEY key, const wchar_t* name) {
    const std::optional<std::wstring> value = ReadStringValue(key, name);
    if (!value) return std::nullopt;
    return Narrow(*value);
}

NotifyIconListEntry ReadEntry(HKEY key) {
    NotifyIconListEntry entry;
    entry.executablePath = ReadUtf8(key, L"ExecutablePath");
    entry.uid = ReadDwordValue(key, L"UID");
    entry.iconGuid = ReadUtf8(key, L"IconGuid");
    // Compared with the spared tooltips, which are ANSI bytes like a classic button's text.
    if (const std::optional<std::wstring> tooltip = ReadStringValue(key, L"InitialTooltip")) {
        entry.tooltip = NarrowToAnsi(*tooltip);
    }
    entry.promoted = ReadDwordValue(key, L"IsPromoted");
    return entry;
}

}  // namespace

std::optional<std::vector<NotifyIconListEntry>> Win32NotifyIconList::ReadEntries() {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kListKey, 0, KEY_READ, &opened) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const UniqueRegistryKey list(opened);
    std::vector<NotifyIconListEntry> entries;
    // The shell may add an entry while we read: its index then names another key or none, which
    // costs at most that entry until the next press.
    for (DWORD index = 0;; ++index) {
        wchar_t name[kLongestKeyName];
        DWORD length = kLongestKeyName;
        const LSTATUS status =
            RegEnumKeyExW(list.get(), index, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS) continue;
        HKEY entryKey = nullptr;
        if (RegOpenKeyExW(list.get(), name, 0, KEY_QUERY_VALUE, &entryKey) != ERROR_SUCCESS) {
            continue;
        }
        const UniqueRegistryKey entry(entryKey);
        entries.push_back(ReadEntry(entry.get()));
    }
    return entries;
}

}  // namespace hushpane::win32
