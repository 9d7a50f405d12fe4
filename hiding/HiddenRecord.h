#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hiding/RecordedTrayIcon.h"
#include "hiding/RecordedWindow.h"

namespace hushpane {

// What one run has hidden while the screen is cleared, so that a later run can bring it back
// if this one ends before it could.
struct HiddenRecord {
    // The run that wrote it: its process id and start time.
    std::uint32_t runProcessId = 0;
    std::uint64_t runStartTime = 0;
    std::vector<RecordedWindow> windows;
    // The notification area's buttons, by command, in the shell process that had them.
    std::uint32_t shellProcessId = 0;
    std::vector<std::int32_t> buttons;
    // The icons of a taskbar that draws them itself. The record keeps an icon's executable only
    // for one named by its GUID, the one kind that is named by it.
    std::vector<RecordedTrayIcon> icons;
    // The volume a hide muted; 0 when none.
    std::uint32_t savedVolume = 0;

    bool operator==(const HiddenRecord&) const = default;
};

// The record as the file holds it: plain lines a person can read, ending with a line that
// says it is whole.
std::string FormatHiddenRecord(const HiddenRecord& record);
// Nothing unless text is a whole record of that form, from its first line to its end line: a
// record that is not is never acted on. Inside it, a line that is not one of the form is
// passed over and the rest kept.
std::optional<HiddenRecord> ParseHiddenRecord(std::string_view text);

}  // namespace hushpane
