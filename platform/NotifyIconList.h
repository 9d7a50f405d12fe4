#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hushpane {

// One entry of the list of notification icons a shell that draws them itself keeps (Windows 11:
// a key per icon it has ever seen, under the current user's "Control Panel\NotifyIconSettings").
// Each value as the list holds it; nothing for a value that is missing or not of its type.
struct NotifyIconListEntry {
    // UTF-8; it may begin with a known folder's id in braces instead of the folder.
    std::optional<std::string> executablePath;
    std::optional<std::uint32_t> uid;
    std::optional<std::string> iconGuid;
    // The icon's first tooltip, in the ANSI code page.
    std::optional<std::string> tooltip;
    // 1 for an icon on the taskbar, 0 for one in the hidden-icons menu.
    std::optional<std::uint32_t> promoted;

    bool operator==(const NotifyIconListEntry&) const = default;
};

// The shell's own list of notification icons, read only. Entries stay for programs that no
// longer run, and one program may have several.
class NotifyIconList {
  public:
    virtual ~NotifyIconList() = default;

    // Nothing when the shell keeps no such list.
    virtual std::optional<std::vector<NotifyIconListEntry>> ReadEntries() = 0;
};

}  // namespace hushpane
