#pragma once

#include "platform/NotifyIconList.h"

namespace hushpane::win32 {

// Windows 11's list, one key per icon under the current user's
// "Control Panel\NotifyIconSettings". The shell writes it; nothing here does.
class Win32NotifyIconList : public NotifyIconList {
  public:
    std::optional<std::vector<NotifyIconListEntry>> ReadEntries() override;
};

}  // namespace hushpane::win32
