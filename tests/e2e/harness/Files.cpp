#include "harness/Files.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

// Files up to this size are shown whole.
constexpr std::size_t kShownWhole = 256;
// A long file's differences are listed up to this many.
constexpr int kListedDifferences = 16;

std::string Hex(char byte) {
    char text[3];
    std::snprintf(text, sizeof(text), "%02X", static_cast<unsigned char>(byte));
    return text;
}

std::string Escaped(const std::string& bytes) {
    std::string text = "\"";
    for (char byte : bytes) {
        if (byte == '\r') {
            text += "\\r";
        } else if (byte == '\n') {
            text += "\\n";
        } else if (byte >= ' ' && byte <= '~') {
            text += byte;
        } else {
            text += "\\x" + Hex(byte);
        }
    }
    return text + "\"";
}

// A missing file has nothing in it yet.
std::string Contents(const std::filesystem::path& file) {
    return ReadFileBytes(file).value_or(std::string());
}

// Tries further names when one is taken, e.g. by a crashed earlier run with a reused id.
constexpr int kNameAttempts = 100;

}  // namespace

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return std::nullopt;
    return bytes;
}

std::string DescribeDifferences(const std::optional<std::string>& actual,
                                const std::string& expected) {
    if (!actual) return "the file cannot be read";
    if (*actual == expected) return "as expected";
    if (actual->size() <= kShownWhole && expected.size() <= kShownWhole) {
        return Escaped(*actual) + " instead of " + Escaped(expected);
    }
    std::string description;
    const auto add = [&description](const std::string& difference) {
        description += (description.empty() ? "" : ", ") + difference;
    };
    if (actual->size() != expected.size()) {
        add(std::to_string(actual->size()) + " bytes instead of " +
            std::to_string(expected.size()));
    }
    int listed = 0;
    for (std::size_t at = 0; at < actual->size() && at < expected.size(); ++at) {
        if ((*actual)[at] == expected[at]) continue;
        if (listed++ == kListedDifferences) {
            add("...");
            break;
        }
        add("byte " + std::to_string(at) + " is " + Hex((*actual)[at]) + " instead of " +
            Hex(expected[at]));
    }
    return description;
}

bool CreateFileWithBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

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

TempFolder::TempFolder() {
    static unsigned serial = 0;
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) return;
    for (int attempt = 0; attempt < kNameAttempts && !created_; ++attempt) {
        path_ = base / (L"hushpane-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                        std::to_wstring(++serial));
        created_ = std::filesystem::create_directory(path_, error) && !error;
    }
}

TempFolder::~TempFolder() {
    if (!created_) return;
    // A program that was just terminated may still hold its files for a moment; a leftover
    // folder in the temporary folder is not worth failing a test over.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

bool WriteRecordingScript(const std::filesystem::path& script,
                          const std::filesystem::path& record) {
    // No space before ">>", which echo would write into the line.
    return CreateFileWithBytes(script, std::string("@echo ") + kScriptRanLine + ">>\"" +
                                           win32::NarrowToAnsi(record.wstring()) + "\"\r\n");
}

}  // namespace hushpane::e2e
