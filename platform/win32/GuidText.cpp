#include "platform/win32/GuidText.h"

#include "platform/GuidText.h"

namespace hushpane::win32 {

bool GuidFromText(const std::string& text, GUID& guid) {
    const auto bytes = GuidTextBytes(text);
    if (!bytes) return false;
    // The first three fields are numbers, written most significant digit first.
    const auto& b = *bytes;
    guid.Data1 = static_cast<DWORD>(b[0]) << 24 | static_cast<DWORD>(b[1]) << 16 |
                 static_cast<DWORD>(b[2]) << 8 | b[3];
    guid.Data2 = static_cast<WORD>(b[4] << 8 | b[5]);
    guid.Data3 = static_cast<WORD>(b[6] << 8 | b[7]);
    for (std::size_t i = 0; i < 8; ++i) guid.Data4[i] = b[8 + i];
    return true;
}

}  // namespace hushpane::win32
