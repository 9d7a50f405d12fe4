#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace hushpane::e2e {

// The lines another program adds to the end of a file, counted from when this object was
// made: a test sees what its own steps caused, whatever earlier ones left in the file.
class AppendedLines {
  public:
    explicit AppendedLines(std::filesystem::path file);

    // Without their line ends. A last line whose end has not been written yet is left out,
    // since its writer may still be at it.
    std::vector<std::string> Read() const;

  private:
    std::filesystem::path file_;
    std::size_t start_;
};

}  // namespace hushpane::e2e
