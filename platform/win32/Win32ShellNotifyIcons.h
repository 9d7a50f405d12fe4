#pragma once

#include <windows.h>

#include <shellapi.h>

#include "platform/ShellNotifyIcons.h"

namespace hushpane::win32 {

// Shell_NotifyIcon's requests made for another program's icon. The shell answers them from any
// process: it knows an icon by its window and number, and an icon named by a GUID by that GUID
// and the executable that added it.
class Win32ShellNotifyIcons : public ShellNotifyIcons {
  public:
    Win32ShellNotifyIcons();

    bool Holds(const ShellDrawnIcon& icon) override;
    bool SetHidden(const ShellDrawnIcon& icon, bool hidden) override;
    std::optional<bool> IsDisplayed(const ShellDrawnIcon& icon) override;

  private:
    // Windows 7 on, looked up at run time so the program still starts on XP; null where missing.
    // https://learn.microsoft.com/en-us/windows/win32/api/shellapi/nf-shellapi-shell_notifyicongetrect
    using GetRectFunction = HRESULT(WINAPI*)(const NOTIFYICONIDENTIFIER*, RECT*);

    // The request's base: the icon named as its program named it, and no field to change.
    NOTIFYICONDATAW Naming(const ShellDrawnIcon& icon) const;

    DWORD dataSize_;
    GetRectFunction getRect_;
};

}  // namespace hushpane::win32
