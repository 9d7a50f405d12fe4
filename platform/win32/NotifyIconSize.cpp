#include "platform/win32/NotifyIconSize.h"

// After windows.h, which they need.
#include <shellapi.h>
#include <shlwapi.h>

#include "platform/win32/SystemFunction.h"

namespace hushpane::win32 {
namespace {

constexpr DWORD kVistaShellBuild = 6000;

}  // namespace

DWORD NotifyIconDataSizeFor(const ShellVersion& shell) {
    const bool vistaOrLater =
        shell.major > 6 ||
        (shell.major == 6 && (shell.minor > 0 || shell.build >= kVistaShellBuild));
    return vistaOrLater ? sizeof(NOTIFYICONDATAW) : NOTIFYICONDATAW_V2_SIZE;
}

DWORD NotifyIconDataSizeForRunningShell() {
    // Meant to be looked up rather than imported; the program links shell32, so it is loaded.
    const auto dllGetVersion = SystemFunction<DLLGETVERSIONPROC>(L"shell32.dll", "DllGetVersion");
    DLLVERSIONINFO version{};
    version.cbSize = sizeof(version);
    if (!dllGetVersion || FAILED(dllGetVersion(&version))) return NOTIFYICONDATAW_V2_SIZE;
    return NotifyIconDataSizeFor(
        {version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber});
}

}  // namespace hushpane::win32
