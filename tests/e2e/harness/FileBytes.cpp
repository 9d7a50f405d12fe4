/*
 * Reads a file into a byte string and puts a comparison of two such strings into words. What
 * ReadFileBytes returns can go straight into DescribeDifferences, which has an answer for an
 * unreadable file too.
 */
#include "harness/FileBytes.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace hushpane::e2e {
namespace {

// Files up to this size are shown whole.
constexpr std::size_t kShownWhole = 256;
// A long file's differences are listed up to this many.
constexpr int kListedDifferences = 16;

std::string Hex(char byte) {
    char text[3];
    // Without the cast, a negative char would be widened with its sign: E9 would become FFFFFFE9
    // and be cut to "FF" by the buffer size.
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
    // Both sides must be short, since both are printed in full.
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
    // Only the length both have in common is compared; the rest of the longer one shows up in the
    // size difference alone. For 300 bytes against 301 that differ at 4, the text is like "300
    // bytes instead of 301, byte 4 is 0D instead of 0A".
    for (std::size_t at = 0; at < actual->size() && at < expected.size(); ++at) {
        if ((*actual)[at] == expected[at]) continue;
        // The count goes up after the test, so 16 differences are listed and a 17th adds "..." and
        // ends the search.
        if (listed++ == kListedDifferences) {
            add("...");
            break;
        }
        add("byte " + std::to_string(at) + " is " + Hex((*actual)[at]) + " instead of " +
            Hex(expected[at]));
    }
    return description;
}

}  // namespace hushpane::e2e
