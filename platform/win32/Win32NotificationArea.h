#pragma once

#include <windows.h>

#include "platform/NotificationArea.h"
#include "platform/win32/RemoteProcess.h"

namespace hushpane::win32 {

// The classic notification area of the shell's taskbar: its windows found by class, and its
// toolbar's buttons listed by having the toolbar copy each description into a buffer reserved
// in the shell's process and reading it from there.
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
};

}  // namespace hushpane::win32
