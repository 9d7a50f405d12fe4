#include "hiding/HidingSession.h"

#include <utility>

namespace hushpane {

HidingSession::HidingSession(Platform& platform, const Settings& settings, std::string caption,
                             std::function<WindowHandle()> ownerWindow,
                             std::function<bool()> pressByMouse, std::function<void()> frontDecided)
    : worker_(platform.worker),
      settings_(settings),
      ownerWindow_(std::move(ownerWindow)),
      pressByMouse_(std::move(pressByMouse)),
      windowHider_(
          platform.windows, platform.kernel, platform.clock, platform.stackTicker, state_,
          [this] { RecordChanged(); }, std::move(frontDecided)),
      watch_(platform.windows, platform.clock, platform.watchTicker, platform.showEvents,
             [this](const RecordedWindow& window) {
                 // Nothing of it is ours to bring back, after a kill either.
                 windowHider_.Forget(window);
                 RecordChanged();
             }),
      trayHider_(platform.windows, platform.notificationArea, platform.boxes, platform.worker,
                 state_, std::move(caption), [this] { RecordChanged(); }),
      muter_(platform.mixer, [this] { RecordChanged(); }),
      record_(platform.hiddenRecord, platform.kernel, state_, muter_),
      opener_(platform.shell) {}

void HidingSession::Begin() {
    trayHider_.FindTrayWindows();
    record_.ReplayLeftover(windowHider_, trayHider_, muter_);
}

void HidingSession::SetWindowsHidden(bool hide) {
    windowHider_.SetWindowsHidden(hide, settings_.HideFloating != 0, !pressByMouse_());
    if (hide) {
        watch_.Start(state_.HiddenWindows);
    } else {
        watch_.Stop();
    }
}

void HidingSession::MuteVolume() {
    muter_.Mute();
}

void HidingSession::HideTrayButtons() {
    trayHider_.HideTrayButtons();
}

void HidingSession::ShowTrayButtons() {
    trayHider_.ShowTrayButtons();
}

void HidingSession::OpenAfterHide() {
    if (opener_.OpenAfterHide(settings_, ownerWindow_())) watch_.NoteAutoOpen();
}

void HidingSession::PutSavedVolumeBack() {
    muter_.PutSavedVolumeBack();
}

void HidingSession::UserInput() {
    watch_.UserInput();
    windowHider_.UserInput();
}

void HidingSession::Finish() {
    worker_.Finish();
}

}  // namespace hushpane
