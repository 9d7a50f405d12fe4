#pragma once

#include <cstdint>
#include <string>

#include "platform/Processes.h"

namespace hushpane {

// The button's tooltip text at address in the shell: the UTF-16 string among the bytes one
// read of at most 255 bytes delivers, up to its first NUL. Empty when nothing can be read.
std::u16string ReadTrayButtonText(RemoteProcess& shell, std::uint64_t address);

}  // namespace hushpane
