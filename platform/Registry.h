#pragma once

#include <string>

namespace hushpane {

// The registry, read only: nothing here creates a key or writes a value.
class Registry {
  public:
    virtual ~Registry() = default;

    // The string value valueName of subKey under the current user's hive, UTF-8, as stored
    // (an expandable string is not expanded). The key is opened for reading and closed again.
    // Empty when the key cannot be opened, or the value is missing or not a string.
    virtual std::string ReadCurrentUserString(const std::string& subKey,
                                              const std::string& valueName) = 0;
};

}  // namespace hushpane
