#include "platform/ShellDrawnIconFinder.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string_view>

#include "platform/GuidText.h"

namespace hushpane {
namespace {

// The file name of a listed executable, folded as Windows compares file names in the common
// case: a listed path may begin with a known folder's id instead of the folder, which the name
// alone does not need.
std::string FoldedFileName(std::string_view path) {
    const std::size_t slash = path.find_last_of("\\/");
    if (slash != std::string_view::npos) path.remove_prefix(slash + 1);
    std::string name(path);
    std::transform(name.begin(), name.end(), name.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return name;
}

// A listed icon this program can name to the shell.
struct ListedIcon {
    std::string fileName;
    ShellDrawnIcon icon;
    std::string tooltip;
    bool onTaskbar = false;
};

// Nothing for an entry that names no program, or neither a number nor a GUID: the shell could
// not be asked about it.
std::optional<ListedIcon> ReadEntry(const NotifyIconListEntry& entry) {
    if (!entry.executablePath) return std::nullopt;
    ListedIcon listed;
    listed.fileName = FoldedFileName(*entry.executablePath);
    if (listed.fileName.empty()) return std::nullopt;
    listed.icon.executable = *entry.executablePath;
    if (entry.uid) {
        listed.icon.uid = *entry.uid;
    } else if (entry.iconGuid && GuidTextBytes(*entry.iconGuid)) {
        listed.icon.guid = *entry.iconGuid;
    } else {
        return std::nullopt;
    }
    listed.tooltip = entry.tooltip.value_or("");
    listed.onTaskbar = entry.promoted == 1u;
    return listed;
}

}  // namespace

struct ShellDrawnIconFinder::Programs {
    std::map<std::string, std::vector<std::uint32_t>> processes;
    // The processes of all of them.
    std::set<std::uint32_t> anyListed;
    // Each listed program's windows: its top-level ones, then its message-only ones, where many
    // programs keep their icon. Asked for once per pass, and only if an icon needs a search.
    std::optional<std::map<std::uint32_t, std::vector<WindowHandle>>> windows;

    bool Runs(const std::string& fileName) const { return processes.contains(fileName); }
};

std::vector<TrayButton> ShellDrawnIconFinder::ListIcons() {
    std::vector<TrayButton> icons;
    const std::optional<std::vector<NotifyIconListEntry>> entries = list_.ReadEntries();
    if (!entries) return icons;
    std::vector<ListedIcon> listed;
    std::set<std::string> listedNames;
    for (const NotifyIconListEntry& entry : *entries) {
        if (std::optional<ListedIcon> icon = ReadEntry(entry)) {
            listedNames.insert(icon->fileName);
            listed.push_back(std::move(*icon));
        }
    }
    if (listed.empty()) return icons;
    Programs running;
    for (const RunningProgram& program : programs_.List()) {
        const std::string name = FoldedFileName(program.fileName);
        // A process no listed icon can belong to is never asked about.
        if (!listedNames.contains(name)) continue;
        running.processes[name].push_back(program.processId);
        running.anyListed.insert(program.processId);
    }
    for (ListedIcon& entry : listed) {
        // An entry kept for a program that no longer runs.
        if (!running.Runs(entry.fileName)) continue;
        ShellDrawnIcon& icon = entry.icon;
        if (icon.guid.empty()) {
            icon.window = FindWindowHolding({entry.fileName, icon.uid}, running);
            if (icon.window == kNoWindow) continue;
        } else if (!shell_.Holds(icon)) {
            continue;
        }
        // One program's icon may be listed more than once, under another path of it.
        const bool seen = std::any_of(icons.begin(), icons.end(), [&](const TrayButton& b) {
            return b.icon->NamesSameIcon(icon);
        });
        if (seen) continue;
        // An icon on the taskbar that the shell does not display was hidden by its program.
        // Where the system cannot tell, it goes, and comes back.
        const bool hidden = entry.onTaskbar && shell_.IsDisplayed(icon) == false;
        icons.push_back({0, entry.tooltip, hidden, icon});
    }
    return icons;
}

WindowHandle ShellDrawnIconFinder::FindWindowHolding(const IconKey& key, Programs& running) {
    // Only asked for a program that runs.
    const std::vector<std::uint32_t>& processes = running.processes.find(key.first)->second;
    const auto ownedByProgram = [&](WindowHandle window) {
        return std::find(processes.begin(), processes.end(), windows_.GetWindowProcessId(window)) !=
               processes.end();
    };
    // Last time's window is taken on trust while the program still has it: the hide request
    // itself tells whether the icon is still there, and a refusal has it searched for afresh.
    const auto last = lastWindow_.find(key);
    if (last != lastWindow_.end()) {
        if (windows_.IsWindow(last->second) && ownedByProgram(last->second)) return last->second;
        lastWindow_.erase(last);
    }
    if (!running.windows) {
        running.windows.emplace();
        std::set<WindowHandle> seen;
        const auto note = [&](WindowHandle window) {
            // Wine lists the message-only windows among the top-level ones as well.
            if (!seen.insert(window).second) return;
            const std::uint32_t process = windows_.GetWindowProcessId(window);
            if (running.anyListed.contains(process)) (*running.windows)[process].push_back(window);
        };
        windows_.EnumerateTopLevelWindows(note);
        windows_.EnumerateMessageOnlyWindows(note);
    }
    for (const std::uint32_t process : processes) {
        const auto owned = running.windows->find(process);
        if (owned == running.windows->end()) continue;
        for (const WindowHandle window : owned->second) {
            if (!shell_.Holds({window, key.second, {}, {}})) continue;
            lastWindow_[key] = window;
            return window;
        }
    }
    return kNoWindow;
}

bool ShellDrawnIconFinder::SetHidden(const ShellDrawnIcon& icon, bool hidden) {
    if (shell_.SetHidden(icon, hidden)) return true;
    if (icon.guid.empty()) lastWindow_.erase({FoldedFileName(icon.executable), icon.uid});
    return false;
}

}  // namespace hushpane
