#pragma once

#include <cstdint>

#include "platform/Types.h"

namespace hushpane {

// A window as the hiding engine keeps it. Only the low 32 bits of a window handle are
// significant, the same in 32- and 64-bit processes, and 64-bit code widens them with sign
// extension (LongToHandle), so this keeps those 32 bits: a handle compares, and comes back from
// the record, the same in either build.
// https://learn.microsoft.com/en-us/windows/win32/winprog64/interprocess-communication
class WindowId {
  public:
    constexpr WindowId() = default;
    // Implicit: every handle Windows gives names a window this way.
    constexpr WindowId(WindowHandle handle)  // NOLINT(google-explicit-constructor)
        : value_(static_cast<std::uint32_t>(handle)) {}

    static constexpr WindowId FromValue(std::uint32_t value) {
        WindowId id;
        id.value_ = value;
        return id;
    }

    // The 32 bits, as the record writes them.
    constexpr std::uint32_t Value() const { return value_; }
    // The handle to hand to Windows, widened as LongToHandle does.
    constexpr WindowHandle Handle() const {
        return static_cast<WindowHandle>(
            static_cast<std::intptr_t>(static_cast<std::int32_t>(value_)));
    }

    constexpr bool operator==(const WindowId&) const = default;

  private:
    std::uint32_t value_ = 0;
};

}  // namespace hushpane
