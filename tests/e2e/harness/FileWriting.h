#pragma once

#include <filesystem>
#include <string>

namespace hushpane::e2e {

// Creates the file, or replaces what it held, with exactly these bytes; false if that failed.
bool CreateFileWithBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace hushpane::e2e
