/*
 * Writes byte strings to files in binary mode, so line ends are not translated.
 */
#include "harness/FileWriting.h"

#include <fstream>

namespace hushpane::e2e {

bool CreateFileWithBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so an error that shows only then still counts.
    file.close();
    return static_cast<bool>(file);
}

}  // namespace hushpane::e2e
