#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "platform/NotificationArea.h"
#include "platform/ShellDrawnIconFinder.h"
#include "platform/win32/RemoteProcess.h"
#include "platform/win32/Win32NotifyIconList.h"
#include "platform/win32/Win32RunningPrograms.h"
#include "platform/win32/Win32ShellNotifyIcons.h"
#include "platform/win32/Win32WindowManager.h"

namespace hushpane::win32 {

// A buffer for the toolbar's records that a listing left to the shell: the shell still owed a
// record, which it may write into the buffer whenever it runs again. Kept, with the shell's
// process held open so that no other process can take its id meanwhile, for the next listings
// of the same toolbar thread to write into, rather than have each stall leave one more.
struct LeftRecordBuffer {
    RemoteProcess shell;
    DWORD processId;
    DWORD threadId;
    std::uint64_t address;
};

// The notification area of the shell's taskbar. Where it is the classic one, its windows are
// found by class, and its toolbar's buttons listed by having the toolbar copy each description
// into a buffer reserved in the shell's process and reading it from there. Where the taskbar
// has no classic toolbar (Windows 11, Wine's desktop), the icons are those of the shell's own
// list, found and changed through Shell_NotifyIcon.
class Win32NotificationArea : public NotificationArea {
  public:
    // selfIs64Bit: whether this program's addresses are 8 bytes, which tells whether a 64-bit
    // shell's buffer can be named to it at all.
    explicit Win32NotificationArea(ProcessOpener openProcess = &OpenProcess,
                                   bool selfIs64Bit = kSelfIs64Bit)
        : openProcess_(openProcess), selfIs64Bit_(selfIs64Bit) {}

    // A window missing on the way to the toolbar means there is no classic notification area.
    NotificationAreaWindows FindWindows() override;
    WindowHandle FindChevron(WindowHandle taskbar) override;
    std::unique_ptr<NotificationAreaPass> BeginPass(
        const NotificationAreaWindows& windows) override;

  private:
    ProcessOpener openProcess_;
    bool selfIs64Bit_;
    Win32NotifyIconList iconList_;
    Win32RunningPrograms programs_;
    Win32WindowManager windows_;
    Win32ShellNotifyIcons shellIcons_;
    // Used from the worker's thread only, as every pass is.
    ShellDrawnIconFinder shellDrawnIcons_{iconList_, programs_, windows_, shellIcons_};
    // Used from the worker's thread only too: a shell that stalls again and again is left this
    // one buffer, not one per stall.
    std::optional<LeftRecordBuffer> leftRecordBuffer_;
};

}  // namespace hushpane::win32
