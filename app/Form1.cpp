#include "app/Form1.h"

#include "app/Texts.h"
#include "platform/WindowMessages.h"

namespace hushpane {

TForm1::TForm1(Platform& platform)
    : platform_(platform),
      windowHider_(platform.windows, hiding_),
      trayHider_(platform.windows, hiding_),
      hookBinding_(platform.hookLibrary),
      toggle_(settings_, *this) {}

std::optional<int> TForm1::FormCreate() {
    switch (hookBinding_.Bind(Handle)) {
        case HookBinding::Result::LibraryMissing:
            platform_.boxes.ShowMessage(texts::kHookLibraryMissing, texts::kApplicationTitle);
            return 1;
        case HookBinding::Result::ExportMissing:
            platform_.boxes.ShowMessage(texts::kHookExportMissing, texts::kApplicationTitle);
            return 1;
        case HookBinding::Result::Bound:
            break;
    }
    FindTrayWindows();
    LoadSettings();
    return std::nullopt;
}

void TForm1::FormActivate() {
    // The tray icon takes this as its cue to put the program into the notification area.
    platform_.windows.SendWindowMessage(Handle, wm::kSysCommand, wm::kScMinimize, 0);
}

void TForm1::FormClose() {
    hookBinding_.Unbind();
}

void TForm1::ApplicationEvents1Message(const QueuedMessage& Msg, bool& /*Handled*/) {
    // Handled stays false: every message, a press included, goes on to normal dispatch.
    toggle_.HandleQueuedMessage(Msg);
}

void TForm1::SetWindowsHidden(bool hide) {
    windowHider_.SetWindowsHidden(hide, settings_.HideFloating != 0);
}

void TForm1::ToggleMute() {}

void TForm1::HideTrayButtons() {}

void TForm1::ShowTrayButtons() {}

void TForm1::OpenAfterHide() {}

void TForm1::FindTrayWindows() {
    trayHider_.FindTrayWindows();
}

void TForm1::LoadSettings() {}

}  // namespace hushpane
