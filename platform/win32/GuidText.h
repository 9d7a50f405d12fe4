#pragma once

#include <windows.h>

#include <string>

namespace hushpane::win32 {

// "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", as the shell writes an icon's GUID, into its fields;
// false for any other text. Read here rather than by ole32's CLSIDFromString: ole32 is loaded at
// its first use, off the way to the tray icon.
bool GuidFromText(const std::string& text, GUID& guid);

}  // namespace hushpane::win32
