#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace hushpane::e2e {

// The whole file as it lies on disk, byte for byte, or nothing when it cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// For failure messages: how the bytes read differ from those expected, in one line; a short
// file is shown whole with its control characters escaped, a long one by the differing bytes.
std::string DescribeDifferences(const std::optional<std::string>& actual,
                                const std::string& expected);

}  // namespace hushpane::e2e
