#include "hiding/HiddenRecordKeeper.h"

#include <charconv>
#include <optional>
#include <string>

#include "hiding/HandleText.h"

namespace hushpane {

void HiddenRecordKeeper::Save() {
    file_.Replace(FormatHiddenRecord(Current()));
}

void HiddenRecordKeeper::Remove() {
    file_.Remove();
}

HiddenRecord HiddenRecordKeeper::Current() {
    HiddenRecord record;
    record.runProcessId = kernel_.CurrentProcessId();
    record.runStartTime = kernel_.ProcessStartTime(record.runProcessId).value_or(0);
    for (const std::string& entry : state_.HiddenWindows) {
        const WindowHandle window = WindowHandleFromText(entry);
        record.windows.push_back(
            {window, windows_.GetWindowProcessId(window), windows_.GetWindowClassName(window)});
    }
    if (state_.TrayChevronHidden) {
        const WindowHandle chevron = state_.TrayChevronWnd;
        record.windows.push_back(
            {chevron, windows_.GetWindowProcessId(chevron), windows_.GetWindowClassName(chevron)});
    }
    record.shellProcessId = windows_.GetWindowProcessId(state_.TrayToolbarWnd);
    for (const std::string& entry : state_.HiddenTrayButtons) {
        std::int32_t command = 0;
        const auto [stop, error] =
            std::from_chars(entry.data(), entry.data() + entry.size(), command);
        if (error == std::errc() && stop == entry.data() + entry.size()) {
            record.buttons.push_back(command);
        }
    }
    record.savedVolume = muter_.SavedVolume();
    return record;
}

void HiddenRecordKeeper::ReplayLeftover(WindowHider& windowHider, TrayHider& trayHider,
                                        VolumeMuter& muter) {
    const std::optional<std::string> text = file_.Read();
    if (!text) return;
    const std::optional<HiddenRecord> record = ParseHiddenRecord(*text);
    if (record) {
        const std::optional<std::uint64_t> started = kernel_.ProcessStartTime(record->runProcessId);
        // Another logon of the same user may run us too; what it hid is its own to bring back.
        if (started == record->runStartTime && record->runProcessId != kernel_.CurrentProcessId()) {
            return;
        }
        windowHider.ShowLeftoverWindows(record->windows);
        trayHider.ShowLeftoverButtons(record->shellProcessId, record->buttons);
        if (record->savedVolume != 0) muter.RestoreVolume(record->savedVolume);
    }
    file_.Remove();
}

}  // namespace hushpane
