#include "app/Form1.h"

#include "app/ApplicationTitle.h"
#include "app/Texts.h"
#include "platform/SettingsFileError.h"
#include "platform/WindowMessages.h"

namespace hushpane {
namespace {

// Past the time limits of a listing and a show on a shell that has stopped answering, each of
// which gives up on it after one. Whatever of a cleared screen has not come back by then is
// still named by the record, for the next start.
constexpr std::uint32_t kFinishWorkLimitMs = 12000;

}  // namespace

TForm1::TForm1(Platform& platform)
    : platform_(platform),
      store_(platform.files, SettingsStore::FolderOf(platform.kernel.ExecutablePath())),
      startupShortcut_(platform.registry, platform.startupLinks, platform.kernel),
      options_(
          focus_, settings_,
          {platform.boxes, platform.dialogs, platform.files, platform.codePage,
           texts::kApplicationTitle},
          {[this](bool checked) { return startupShortcut_.Update(checked); },
           [this] { return store_.SaveOptionSettings(settings_); }, [this] { return Handle; }}),
      hotkey_(focus_, settings_, platform.keys, platform.codePage,
              [this] { return store_.SaveHotkeySettings(settings_); }),
      hotkeyWhileCleared_(platform.hotkeys, platform.boxes, settings_, [this] { return Handle; }),
      session_(
          platform, settings_, texts::kApplicationTitle, [this] { return Handle; },
          [this] { return toggle_.LastPressByMouse(); }, [this] { hotkeyWhileCleared_.Release(); }),
      hookBinding_(platform.hookLibrary),
      toggle_(settings_, session_, platform.boxes, hotkeyWhileCleared_,
              [this] { platform_.windows.PostWindowMessage(Handle, wm::kClose, 0, 0); }),
      TrayIcon1(platform.notificationIcon, platform.worker, platform.tickers,
                [this] { return !toggle_.NextToggleHides(); }) {
    // Leaving a page saves it; a file that cannot be written is reported and the page change
    // goes on.
    options_.TabSheet2.OnHide = [this] { ShowingError(options_.TabSheet2Hide()); };
    hotkey_.TabSheet5.OnHide = [this] { ShowingError(hotkey_.TabSheet5Hide()); };
    PageControl1.AddPage(options_.TabSheet2);
    PageControl1.AddPage(hotkey_.TabSheet5);
    PageControl1.AddPage(TabSheet3);
}

std::optional<int> TForm1::FormCreate() {
    const auto fatal = [this](const char* text) {
        platform_.boxes.ShowMessage(text, texts::kApplicationTitle);
        // The icon's add may still be on its way to the shell; the close takes it away after.
        FinishBackgroundWork();
        return 1;
    };
    const HookBinding::Result binding = hookBinding_.Bind(Handle);
    // What an earlier run left hidden comes back first, also when this run cannot go on: the
    // user gets the windows back, then reads why. The presses the library reports wait in the
    // queue until the loop runs, so none of them is looked at before.
    session_.Begin();
    switch (binding) {
        case HookBinding::Result::LibraryMissing:
            return fatal(texts::kHookLibraryMissing);
        case HookBinding::Result::ExportMissing:
            return fatal(texts::kHookExportMissing);
        case HookBinding::Result::HooksRefused:
            // Without its hooks the program would sit in the notification area, deaf.
            return fatal(texts::kHooksRefused);
        case HookBinding::Result::Bound:
            break;
    }
    ShowingError(LoadSettings());
    return std::nullopt;
}

void TForm1::ShowTrayIcon() {
    TrayIcon1.Show();
}

void TForm1::TaskbarCreated() {
    TrayIcon1.ShellRestarted();
    session_.ShellRestarted();
}

void TForm1::FormActivate() {
    // The tray icon takes this as its cue to put the program into the notification area.
    platform_.windows.SendWindowMessage(Handle, wm::kSysCommand, wm::kScMinimize, 0);
}

bool TForm1::FormClose() {
    // Once we are gone nothing could bring back what the cleared screen took away. The
    // notification area's part of that show runs off this thread, and the record goes after it.
    // In the middle of a press the close comes again once the press has ended.
    if (!toggle_.ShowBeforeClose()) return false;
    hookBinding_.Unbind();
    if (ShowingError(SavePageShowing())) {
        // The save failed and the close goes no further; without the library the program would
        // sit there deaf, so it listens again. If even that fails there is no point staying.
        if (hookBinding_.Bind(Handle) == HookBinding::Result::Bound) return false;
    }
    FinishBackgroundWork();
    return true;
}

void TForm1::FinishBackgroundWork() {
    // Nothing may give the worker more after this: an icon added now would outlive the window.
    TrayIcon1.Stop();
    platform_.worker.Finish(kFinishWorkLimitMs);
}

bool TForm1::ShowAskedBySecondStart() {
    if (!toggle_.ShowAsked()) return false;
    // Run from our own loop, in its turn among the presses, not inside the second start's call.
    platform_.windows.PostWindowMessage(Handle, kShowAskedMessage, 0, 0);
    return true;
}

void TForm1::FormQueryEndSession() {
    // Nothing waits here for the notification area: its passes run on the worker, and the
    // record says what is still hidden until they are done.
    toggle_.SessionEnding();
}

void TForm1::FormEndSession() {
    // The session ends either way; an error box would only hold up the logoff.
    static_cast<void>(SavePageShowing());
}

SettingsFileOutcome TForm1::SavePageShowing() {
    if (PageControl1.IsShowing(options_.TabSheet2)) return options_.TabSheet2Hide();
    if (PageControl1.IsShowing(hotkey_.TabSheet5)) return hotkey_.TabSheet5Hide();
    return std::nullopt;
}

void TForm1::ApplicationEvents1Message(const QueuedMessage& Msg) {
    if (IsKeyTypedIntoHotkeyBox(Msg)) return;
    toggle_.HandleQueuedMessage(Msg);
}

bool TForm1::IsKeyTypedIntoHotkeyBox(const QueuedMessage& Msg) const {
    // The library reports a key before the box sees it. A key going to the box is a capture:
    // typing the combination in force there must not clear the screen, nor, as the hotkey it
    // is while the screen is cleared, bring it back.
    const bool key =
        (Msg.message == HookNotifyMessage && Msg.wParam != hooklib::kMiddleButtonCode) ||
        Msg.message == wm::kHotkey;
    return key && PageControl1.IsShowing(hotkey_.TabSheet5) && hotkey_.Edit4.Focused() &&
           platform_.windows.GetForegroundWindow() == Handle;
}

SettingsFileOutcome TForm1::LoadSettings() {
    SettingsFileOutcome outcome = store_.LoadSettings(settings_);
    if (!outcome) options_.ShowAutoOpenTargets();
    return outcome;
}

bool TForm1::ShowingError(const SettingsFileOutcome& outcome) {
    if (!outcome) return false;
    platform_.boxes.ShowError(ErrorBoxText(outcome->message), texts::kApplicationTitle);
    return true;
}

}  // namespace hushpane
