#include "hiding/HiddenRecordKeeper.h"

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
    const auto addWindow = [&](WindowHandle window) {
        record.windows.push_back(
            {window, windows_.GetWindowProcessId(window), windows_.GetWindowClassName(window)});
    };
    for (const std::string& entry : state_.HiddenWindows) addWindow(WindowHandleFromText(entry));
    if (state_.TrayChevronHidden) addWindow(state_.TrayChevronWnd);
    record.shellProcessId = windows_.GetWindowProcessId(state_.TrayToolbarWnd);
    for (const std::string& entry : state_.HiddenTrayButtons) {
        if (const std::optional<std::int32_t> command = TrayCommandFromText(entry)) {
            record.buttons.push_back(*command);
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
        // Another logon of the same user may run us too; what it hid is its own to bring back.
        if (kernel_.ProcessStartTime(record->runProcessId) == record->runStartTime) return;
        windowHider.ShowLeftoverWindows(record->windows);
        trayHider.ShowLeftoverButtons(record->shellProcessId, record->buttons);
        if (record->savedVolume != 0) muter.RestoreVolume(record->savedVolume);
    }
    file_.Remove();
}

}  // namespace hushpane
