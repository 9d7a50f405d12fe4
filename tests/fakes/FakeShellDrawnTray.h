#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/NotifyIconList.h"
#include "platform/RunningPrograms.h"
#include "platform/ShellNotifyIcons.h"

namespace hushpane::fake {

// The shell's own list of icons, as a test writes it; none when unset.
class FakeNotifyIconList : public NotifyIconList {
  public:
    std::optional<std::vector<NotifyIconListEntry>> entries;

    std::optional<std::vector<NotifyIconListEntry>> ReadEntries() override { return entries; }
};

class FakeRunningPrograms : public RunningPrograms {
  public:
    std::vector<RunningProgram> programs;
    int listed = 0;

    std::vector<RunningProgram> List() override {
        ++listed;
        return programs;
    }
};

// A shell that draws its icons itself: it holds the icons a test gives it and answers for them
// as Shell_NotifyIcon does. Every request is kept, in order.
class FakeShellNotifyIcons : public ShellNotifyIcons {
  public:
    struct Icon {
        ShellDrawnIcon name;
        bool hidden = false;
        // Whether the shell displays it; nothing where the system cannot tell.
        std::optional<bool> displayed;
    };
    std::vector<Icon> icons;
    // Icons named by a GUID that the shell will not change for another program.
    std::vector<std::string> foreignGuids;
    struct Request {
        std::string kind;  // "holds", "hide", "show" or "displayed"
        WindowHandle window;
        std::uint32_t uid;
        std::string guid;
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;

    bool Holds(const ShellDrawnIcon& icon) override {
        requests.push_back({"holds", icon.window, icon.uid, icon.guid});
        return Find(icon) != nullptr;
    }
    bool SetHidden(const ShellDrawnIcon& icon, bool hidden) override {
        requests.push_back({hidden ? "hide" : "show", icon.window, icon.uid, icon.guid});
        Icon* found = Find(icon);
        if (found == nullptr) return false;
        found->hidden = hidden;
        return true;
    }
    std::optional<bool> IsDisplayed(const ShellDrawnIcon& icon) override {
        requests.push_back({"displayed", icon.window, icon.uid, icon.guid});
        const Icon* found = Find(icon);
        if (found == nullptr) return false;
        return found->displayed;
    }

    int Count(const std::string& kind) const {
        return static_cast<int>(std::count_if(requests.begin(), requests.end(),
                                              [&](const Request& r) { return r.kind == kind; }));
    }

  private:
    Icon* Find(const ShellDrawnIcon& icon) {
        if (!icon.guid.empty() &&
            std::find(foreignGuids.begin(), foreignGuids.end(), icon.guid) != foreignGuids.end()) {
            return nullptr;
        }
        const auto found = std::find_if(icons.begin(), icons.end(), [&](const Icon& held) {
            return icon.guid.empty() ? held.name.window == icon.window && held.name.uid == icon.uid
                                     : held.name.guid == icon.guid;
        });
        return found == icons.end() ? nullptr : &*found;
    }
};

}  // namespace hushpane::fake
