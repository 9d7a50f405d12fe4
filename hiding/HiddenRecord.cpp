#include "hiding/HiddenRecord.h"

#include <charconv>

namespace hushpane {
namespace {

constexpr std::string_view kHeader = "Hushpane hidden 1";
constexpr std::string_view kRun = "run";
constexpr std::string_view kWindow = "window";
constexpr std::string_view kButton = "button";
constexpr std::string_view kIcon = "icon";
constexpr std::string_view kGuidIcon = "guidicon";
constexpr std::string_view kVolume = "volume";
constexpr std::string_view kEnd = "end";
// Far more than any desktop holds; a bigger file is not one of ours.
constexpr std::size_t kLargestRecord = 1 << 20;

// Cuts the next space-separated word off the front of text.
std::string_view NextWord(std::string_view& text) {
    const std::size_t space = text.find(' ');
    const std::string_view word = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    return word;
}

template <typename Number>
bool ParseNumber(std::string_view word, Number& value) {
    if (word.empty()) return false;
    const auto [stop, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && stop == word.data() + word.size();
}

// What a line can carry as its last field, which runs to the end of the line.
bool CanEndALine(const std::string& text) {
    return !text.empty() && text.find_first_of("\r\n") == std::string::npos;
}

// What a window line can carry: the reader takes the class as the rest of its line.
bool CanBeWritten(const RecordedWindow& window) {
    return CanEndALine(window.className);
}

// Reads one line after the header into the record; one that is not a line of the format leaves
// the record as it was.
void ParseLine(std::string_view line, HiddenRecord& record) {
    const std::string_view kind = NextWord(line);
    if (kind == kWindow) {
        RecordedWindow window;
        // A window is written as its handle's 32 bits in unsigned decimal.
        std::uint32_t handle = 0;
        if (!ParseNumber(NextWord(line), handle) || handle == 0 ||
            !ParseNumber(NextWord(line), window.processId)) {
            return;
        }
        window.handle = HandleFromBits(handle);
        // The class is the rest of the line: class names may hold spaces.
        if (line.empty()) return;
        window.className = line;
        record.windows.push_back(window);
        return;
    }
    if (kind == kButton) {
        std::int32_t command = 0;
        std::uint32_t shell = 0;
        if (!ParseNumber(NextWord(line), command) || !ParseNumber(NextWord(line), shell) ||
            !line.empty()) {
            return;
        }
        // Every button of one record lives in the one shell process of that time.
        if (!record.buttons.empty() && shell != record.shellProcessId) return;
        record.shellProcessId = shell;
        record.buttons.push_back(command);
        return;
    }
    if (kind == kIcon) {
        RecordedTrayIcon icon;
        std::uint32_t handle = 0;
        if (!ParseNumber(NextWord(line), handle) || handle == 0 ||
            !ParseNumber(NextWord(line), icon.window.processId) ||
            !ParseNumber(NextWord(line), icon.uid) || line.empty()) {
            return;
        }
        icon.window.handle = HandleFromBits(handle);
        icon.window.className = line;
        record.icons.push_back(icon);
        return;
    }
    if (kind == kGuidIcon) {
        RecordedTrayIcon icon;
        icon.guid = NextWord(line);
        if (icon.guid.empty() || line.empty()) return;
        icon.executable = line;
        record.icons.push_back(icon);
        return;
    }
    if (kind == kVolume) {
        std::uint32_t volume = 0;
        if (record.savedVolume != 0 || !ParseNumber(NextWord(line), volume) || volume == 0 ||
            !line.empty()) {
            return;
        }
        record.savedVolume = volume;
    }
}

}  // namespace

std::string FormatHiddenRecord(const HiddenRecord& record) {
    std::string text(kHeader);
    text += '\n';
    text += std::string(kRun) + ' ' + std::to_string(record.runProcessId) + ' ' +
            std::to_string(record.runStartTime) + '\n';
    for (const RecordedWindow& window : record.windows) {
        // A window destroyed while the hide listed it has no class any more: nothing of it is
        // left to bring back, and a line without its class would be one the reader refuses.
        if (!CanBeWritten(window)) continue;
        text += std::string(kWindow) + ' ' + std::to_string(HandleBits(window.handle)) + ' ' +
                std::to_string(window.processId) + ' ' + window.className + '\n';
    }
    for (const std::int32_t command : record.buttons) {
        text += std::string(kButton) + ' ' + std::to_string(command) + ' ' +
                std::to_string(record.shellProcessId) + '\n';
    }
    for (const RecordedTrayIcon& icon : record.icons) {
        if (icon.guid.empty()) {
            if (!CanBeWritten(icon.window)) continue;
            text += std::string(kIcon) + ' ' + std::to_string(HandleBits(icon.window.handle)) +
                    ' ' + std::to_string(icon.window.processId) + ' ' + std::to_string(icon.uid) +
                    ' ' + icon.window.className + '\n';
        } else {
            if (icon.guid.find_first_of(" \r\n") != std::string::npos ||
                !CanEndALine(icon.executable)) {
                continue;
            }
            text += std::string(kGuidIcon) + ' ' + icon.guid + ' ' + icon.executable + '\n';
        }
    }
    if (record.savedVolume != 0) {
        text += std::string(kVolume) + ' ' + std::to_string(record.savedVolume) + '\n';
    }
    text += kEnd;
    text += '\n';
    return text;
}

std::optional<HiddenRecord> ParseHiddenRecord(std::string_view text) {
    if (text.size() > kLargestRecord || !text.ends_with('\n')) return std::nullopt;
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A record copied through a Windows editor comes back with CR LF.
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        text.remove_prefix(end + 1);
    }
    if (lines.size() < 3 || lines.front() != kHeader || lines.back() != kEnd) return std::nullopt;
    HiddenRecord record;
    std::string_view run = lines[1];
    if (NextWord(run) != kRun || !ParseNumber(NextWord(run), record.runProcessId) ||
        !ParseNumber(NextWord(run), record.runStartTime) || !run.empty()) {
        return std::nullopt;
    }
    // A line that is not one of the format is passed over: the rest still names what is
    // hidden, and every window is checked against its owner and class before it is shown.
    for (std::size_t i = 2; i + 1 < lines.size(); ++i) ParseLine(lines[i], record);
    return record;
}

}  // namespace hushpane
