/*
 * Reads one string value below the current user's root key, passing the names to the wide registry
 * calls and the text back narrowed.
 */
#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include <optional>

#include "platform/win32/Owners.h"
#include "platform/win32/RegistryValues.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {

std::string Win32Registry::ReadCurrentUserString(const std::string& subKey,
                                                 const std::string& valueName) {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, Widen(subKey).c_str(), 0, KEY_READ, &opened) !=
        ERROR_SUCCESS) {
        return {};
    }
    const UniqueRegistryKey key(opened);
    // A missing value ends as the same empty string as a missing key.
    const std::optional<std::wstring> value = ReadStringValue(key.get(), Widen(valueName).c_str());
    return value ? Narrow(*value) : std::string();
}

}  // namespace hushpane::win32
