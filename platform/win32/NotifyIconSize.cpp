#include "platform/win32/NotifyIconSize.h"

// After windows.h, which they need.
#include <shellapi.h>
#include <shlwapi.h>

#include "platform/win32/SystemFunction.h"

namespace hushpane::win32 {
namespace {

constexpr DWORD kVistaShellBuild = 6000;

}  // namespace

// The shell reads cbSize as the version of the structure it is given. The version-2 size, the
// structure as it was before shell32 6.0 added to it, holds every field our icon fills in and is
// what shells before Vista's (6.0.6000) get; later ones get the whole structure.
// https://learn.microsoft.com/en-us/windows/win32/api/shellapi/ns-shellapi-notifyicondataw
DWORD NotifyIconDataSizeFor(const ShellVersion& shell) {
    const bool vistaOrLater =
        shell.major > 6 ||
        (shell.major == 6 && (shell.minor > 0 || shell.build >= kVistaShellBuild));
    return vistaOrLater ? sizeof(NOTIFYICONDATAW) : NOTIFYICONDATAW_V2_SIZE;
}

DWORD NotifyIconDataSizeForRunningShell() {
    // Meant to be looked up rather than imported; the program links shell32, so it is loaded.
    // https://learn.microsoft.com/en-us/windows/win32/api/shlwapi/nc-shlwapi-dllgetversionproc
    const auto dllGetVersion = SystemFunction<DLLGETVERSIONPROC>(L"shell32.dll", "DllGetVersion");
    DLLVERSIONINFO version{};
    version.cbSize = sizeof(version);
    if (!dllGetVersion || FAILED(dllGetVersion(&version))) return NOTIFYICONDATAW_V2_SIZE;
    return NotifyIconDataSizeFor(
        {version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber});
}

}  // namespace hushpane::win32
