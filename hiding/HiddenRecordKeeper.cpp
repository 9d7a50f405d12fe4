#include "hiding/HiddenRecordKeeper.h"

#include <optional>
#include <string>

namespace hushpane {

void HiddenRecordKeeper::Save() {
    const HiddenRecord record = Current();
    if (record.windows.empty() && record.buttons.empty() && record.icons.empty() &&
        record.savedVolume == 0) {
        file_.Remove();
        return;
    }
    file_.Replace(FormatHiddenRecord(record));
}

HiddenRecord HiddenRecordKeeper::Current() {
    HiddenRecord record;
    record.runProcessId = kernel_.CurrentProcessId();
    // The run's start time never changes, and asking for it opens our own process: asked once,
    // not before every record, the first of which holds up a hide press's first window.
    if (!runStartTime_) runStartTime_ = kernel_.ProcessStartTime(record.runProcessId);
    record.runStartTime = runStartTime_.value_or(0);
    // Oldest first: a screen whose show is still on its way back, then the one cleared now.
    for (const ClearedScreen& screen : screens_.All()) {
        record.windows.insert(record.windows.end(), screen.windows.begin(), screen.windows.end());
        if (screen.trayChevron) record.windows.push_back(*screen.trayChevron);
        if (screen.savedVolume != 0) record.savedVolume = screen.savedVolume;
        record.icons.insert(record.icons.end(), screen.trayIcons.begin(), screen.trayIcons.end());
        if (screen.trayButtons.empty()) continue;
        // The buttons of a shell that has restarted since are gone with it; the newest shell's
        // are the ones that can come back.
        if (screen.trayShellProcessId != record.shellProcessId) record.buttons.clear();
        record.shellProcessId = screen.trayShellProcessId;
        record.buttons.insert(record.buttons.end(), screen.trayButtons.begin(),
                              screen.trayButtons.end());
    }
    return record;
}

void HiddenRecordKeeper::ReplayLeftover(WindowHider& windowHider, TrayHider& trayHider,
                                        VolumeMuter& muter) {
    const std::optional<std::string> text = file_.Read();
    if (!text) return;
    const std::optional<HiddenRecord> record = ParseHiddenRecord(*text);
    if (!record) {
        file_.Remove();
        return;
    }
    // Another logon of the same user may run us too; what it hid is its own to bring back.
    if (kernel_.ProcessStartTime(record->runProcessId) == record->runStartTime) return;
    windowHider.ShowLeftoverWindows(record->windows);
    if (record->savedVolume != 0) muter.RestoreVolume(record->savedVolume);
    // The record goes once the buttons are back too, and says what a press has hidden since,
    // if one came first.
    trayHider.ShowLeftoverButtons(record->shellProcessId, record->buttons, record->icons,
                                  [this] { Save(); });
}

}  // namespace hushpane
