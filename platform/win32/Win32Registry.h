/*
 * Declares the registry reader, which keeps no state and opens its key on each call.
 */
#pragma once

#include "platform/Registry.h"

namespace hushpane::win32 {

class Win32Registry : public Registry {
  public:
    std::string ReadCurrentUserString(const std::string& subKey,
                                      const std::string& valueName) override;
};

}  // namespace hushpane::win32
