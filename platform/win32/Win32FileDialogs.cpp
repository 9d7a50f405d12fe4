#include "platform/win32/Win32FileDialogs.h"

#include <windows.h>
// commdlg.h needs windows.h first.
#include <commdlg.h>

#include "platform/win32/HwndConversion.h"

namespace hushpane::win32 {
namespace {

// The window framework's open dialog shows no read-only check box and can be resized; nothing
// else is asked for. In particular the dialog may change the current directory, as it always
// has for this program: the start-up shortcut takes its working folder from there.
constexpr DWORD kOpenDialogFlags = OFN_HIDEREADONLY | OFN_ENABLESIZING;

}  // namespace

std::optional<std::string> Win32FileDialogs::ChooseFileToOpen(WindowHandle owner) {
    char path[MAX_PATH] = {};
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = ToHwnd(owner);
    dialog.lpstrFile = path;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = kOpenDialogFlags;
    // Cancelled and failed alike (a path too long for the buffer, say) choose nothing.
    if (!GetOpenFileNameA(&dialog)) return std::nullopt;
    return std::string(path);
}

}  // namespace hushpane::win32
