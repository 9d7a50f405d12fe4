#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hushpane {

// One running process and the file name of its executable.
struct RunningProgram {
    std::uint32_t processId = 0;
    // UTF-8, without its folder.
    std::string fileName;

    bool operator==(const RunningProgram&) const = default;
};

// The processes running now.
class RunningPrograms {
  public:
    virtual ~RunningPrograms() = default;

    virtual std::vector<RunningProgram> List() = 0;
};

}  // namespace hushpane
