#pragma once

#include <windows.h>

#include <optional>

namespace hushpane::bench {

// How many handles the process holds, counted in the system's list of open handles: Wine
// answers GetProcessHandleCount with 0, for the caller too.
std::optional<unsigned long> HandleCountOf(DWORD processId);

}  // namespace hushpane::bench
