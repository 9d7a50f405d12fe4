/*
 * Serves string values from a map that the test fills and the code under test reads. Only reads
 * are logged, so a test's own setup leaves no lines in the call log.
 */
#pragma once

#include <map>
#include <string>
#include <utility>

#include "platform/Registry.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

// The current user's string values; any other value reads as missing.
class FakeRegistry : public Registry {
  public:
    explicit FakeRegistry(CallLog& log) : log_(log) {}

    void SetCurrentUserString(const std::string& subKey, const std::string& valueName,
                              std::string value) {
        values_[{subKey, valueName}] = std::move(value);
    }
    void RemoveCurrentUserValue(const std::string& subKey, const std::string& valueName) {
        values_.erase({subKey, valueName});
    }

    std::string ReadCurrentUserString(const std::string& subKey,
                                      const std::string& valueName) override {
        log_.Add("RegQueryValue " + subKey + " " + valueName);
        const auto found = values_.find({subKey, valueName});
        // A missing value and a stored empty string give the caller the same result.
        return found == values_.end() ? std::string() : found->second;
    }

  private:
    CallLog& log_;
    // Both parts are compared exactly, letter case included, so a test must spell them as the
    // reading code does.
    std::map<std::pair<std::string, std::string>, std::string> values_;
};

}  // namespace hushpane::fake
