#include "hiding/HidingSession.h"

#include <utility>

namespace hushpane {

HidingSession::HidingSession(Platform& platform, const Settings& settings, std::string caption,
                             std::function<WindowHandle()> ownerWindow,
                             std::function<bool()> pressByMouse, std::function<void()> frontDecided)
    : settings_(settings),
      ownerWindow_(std::move(ownerWindow)),
      pressByMouse_(std::move(pressByMouse)),
      windowHider_(
          platform.windows, platform.kernel, platform.clock, platform.tickers,
          [this] { RecordChanged(); }, std::move(frontDecided)),
      watch_(platform.windows, platform.clock, platform.tickers, platform.showEvents,
             [this](const RecordedWindow& window) {
                 // Nothing of it is ours to bring back, after a kill either.
                 if (ClearedScreen* screen = screens_.Cleared()) screen->Forget(window);
                 RecordChanged();
             }),
      trayHider_(platform.windows, platform.notificationArea, platform.boxes, platform.worker,
                 platform.tickers, screens_, std::move(caption), [this] { RecordChanged(); }),
      muter_(platform.mixer, [this] { RecordChanged(); }),
      record_(platform.hiddenRecord, platform.kernel, screens_),
      opener_(platform.shell) {}

void HidingSession::Begin() {
    trayHider_.FindTrayWindows();
    record_.ReplayLeftover(windowHider_, trayHider_, muter_);
}

void HidingSession::SetWindowsHidden(bool hide) {
    if (hide) {
        ClearedScreen& screen = screens_.Clear();
        windowHider_.HideWindows(screen, settings_.HideFloating != 0);
        watch_.Start(screen.windows);
        return;
    }
    watch_.Stop();
    if (ClearedScreen* screen = screens_.StartShow()) {
        windowHider_.ShowWindows(*screen, !pressByMouse_());
    }
}

void HidingSession::MuteVolume() {
    ClearedScreen* screen = screens_.Cleared();
    if (screen == nullptr) return;
    // A volume an earlier screen could not put back yet is the one the user had: that screen
    // keeps it, and 0 now is ours.
    ClearedScreen* owing = screens_.OwingVolume();
    muter_.Mute(owing != nullptr ? owing->savedVolume : screen->savedVolume);
}

void HidingSession::HideTrayButtons() {
    if (ClearedScreen* screen = screens_.Cleared()) trayHider_.HideTrayButtons(*screen);
}

void HidingSession::ShowTrayButtons() {
    // None when that screen is back already: it took nothing from the notification area, and
    // the record said so as it ended.
    if (ClearedScreen* screen = screens_.Showing()) trayHider_.ShowTrayButtons(*screen);
}

void HidingSession::ShellRestarted() {
    trayHider_.ShellRestarted();
}

void HidingSession::OpenAfterHide() {
    if (opener_.OpenAfterHide(settings_, ownerWindow_())) watch_.NoteAutoOpen();
}

void HidingSession::PutSavedVolumeBack() {
    ClearedScreen* owing = screens_.OwingVolume();
    if (owing != nullptr) muter_.PutSavedVolumeBack(owing->savedVolume);
}

void HidingSession::UserInput() {
    watch_.UserInput();
    windowHider_.UserInput();
}

void HidingSession::RecordChanged() {
    screens_.EndThoseBack();
    record_.Save();
}

}  // namespace hushpane
