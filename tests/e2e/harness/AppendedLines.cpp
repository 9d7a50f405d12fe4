#include "harness/AppendedLines.h"

#include <optional>
#include <utility>

#include "harness/FileBytes.h"

namespace hushpane::e2e {
namespace {

// A missing file has nothing in it yet.
std::string Contents(const std::filesystem::path& file) {
    return ReadFileBytes(file).value_or(std::string());
}

}  // namespace

AppendedLines::AppendedLines(std::filesystem::path file)
    : file_(std::move(file)), start_(Contents(file_).size()) {}

std::vector<std::string> AppendedLines::Read() const {
    const std::string contents = Contents(file_);
    std::vector<std::string> lines;
    std::size_t begin = start_;
    for (std::size_t end;
         begin < contents.size() && (end = contents.find('\n', begin)) != std::string::npos;
         begin = end + 1) {
        std::string line = contents.substr(begin, end - begin);
        // Windows programs end their lines with "\r\n", Unix ones with "\n".
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace hushpane::e2e
