/*
 * Looks up and changes values in INI text held as a string. Both public functions split the text
 * into lines, find the section, and compare keys up to the next section line, ignoring case in
 * both names. FindIniValue returns the value without its quotes; WithIniValue returns a new text
 * with one entry replaced or added, in which every line ends in CR LF whatever the input used.
 */
#include "tests/fakes/FakeIniText.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>
#include <vector>

namespace hushpane::fake {
namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kLineEnd = "\r\n";

std::string Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    // Needed for empty or all-blank text, where substr at npos would throw.
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(kBlanks);
    return std::string(text.substr(first, last - first + 1));
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, std::equal also compares lengths, so a name never matches a longer one it
    // begins. The casts are there because tolower is undefined for negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

// Lines without their ends; a last line end does not start another line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without an end still counts; start then passes the size and the loop stops.
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text.append(line).append(kLineEnd);
    return text;
}

bool IsSectionLine(const std::string& line) {
    const std::string trimmed = Trimmed(line);
    return !trimmed.empty() && trimmed.front() == '[';
}

bool IsSection(const std::string& line, const std::string& section) {
    if (!IsSectionLine(line)) return false;
    const std::string trimmed = Trimmed(line);
    const std::size_t close = trimmed.find(']');
    // For "[ Main ]" close is 7, so the six characters from index 1 are taken and trimmed to
    // "Main".
    return SameIgnoringCase(Trimmed(std::string_view(trimmed).substr(1, close - 1)), section);
}

struct Entry {
    std::string key;
    std::string value;
};

std::optional<Entry> EntryOf(const std::string& line) {
    // Splits at the first equals sign, so "a=b=c" has the key "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) return std::nullopt;
    return Entry{Trimmed(std::string_view(line).substr(0, equals)),
                 Trimmed(std::string_view(line).substr(equals + 1))};
}

// The profile functions drop one pair of matching quotes around a value.
std::string Unquoted(std::string value) {
    // The length check keeps a single quote character from being taken as its own pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

}  // namespace

std::optional<std::string> FindIniValue(const std::string& text, const std::string& section,
                                        const std::string& key) {
    // Entries above the first section line belong to no section and are never found. Where a key
    // is repeated, the first match wins.
    bool inSection = false;
    for (const std::string& line : Lines(text)) {
        if (IsSectionLine(line)) {
            inSection = IsSection(line, section);
            continue;
        }
        if (!inSection) continue;
        const auto entry = EntryOf(line);
        if (entry && SameIgnoringCase(entry->key, key)) return Unquoted(entry->value);
    }
    return std::nullopt;
}

std::string WithIniValue(const std::string& text, const std::string& section,
                         const std::string& key, const std::string& value) {
    std::vector<std::string> lines = Lines(text);
    const auto header = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return IsSection(line, section);
    });
    // A missing section goes at the end, so empty text becomes just the header and the entry.
    if (header == lines.end()) {
        lines.push_back("[" + section + "]");
        lines.push_back(key + "=" + value);
        return Joined(lines);
    }
    // Starts at the header so that an empty section gets its entry directly below it.
    auto lastFilled = header;
    for (auto line = header + 1; line != lines.end() && !IsSectionLine(*line); ++line) {
        const auto entry = EntryOf(*line);
        // The key keeps the spelling it has in the text, but blanks around it and the old value's
        // quotes are dropped.
        if (entry && SameIgnoringCase(entry->key, key)) {
            *line = entry->key + "=" + value;
            return Joined(lines);
        }
        if (!Trimmed(*line).empty()) lastFilled = line;
    }
    // Goes after the last line that is not blank: adding y to "[A]", "x=1", "", "[B]" puts it
    // below "x=1", and the empty line still separates the sections.
    lines.insert(lastFilled + 1, key + "=" + value);
    return Joined(lines);
}

}  // namespace hushpane::fake
