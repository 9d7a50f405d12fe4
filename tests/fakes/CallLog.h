#pragma once

#include <string>
#include <vector>

namespace hushpane::fake {

// Calls made on the fakes, in order, as short texts ("ShowWindow 5 hide"), shared by the
// fakes of one test so the order across facilities can be asserted.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
};

}  // namespace hushpane::fake
