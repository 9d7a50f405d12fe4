#pragma once

#include <filesystem>

namespace hushpane::e2e {

// A fresh, empty folder under the temporary folder, removed with everything in it when the
// object goes away. Each run of the program under test gets its own, so no test sees files
// (settings, libraries) left by another.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    bool created() const { return created_; }

  private:
    std::filesystem::path path_;
    bool created_ = false;
};

}  // namespace hushpane::e2e
