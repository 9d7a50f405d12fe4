#include "platform/win32/Win32StartupLinks.h"

#include <windows.h>
// After windows.h, which they need.
#include <shlobj.h>
#include <shobjidl.h>

#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {

std::string Win32StartupLinks::ShellStartupFolder() {
    wchar_t folder[MAX_PATH] = {};
    if (SHGetFolderPathW(nullptr, CSIDL_STARTUP, nullptr, SHGFP_TYPE_CURRENT, folder) != S_OK) {
        return {};
    }
    return Narrow(folder);
}

bool Win32StartupLinks::WriteShortcut(const std::string& path, const std::string& target,
                                      const std::string& workingDirectory) {
    // Declared in this order so that each interface is released before COM is uninitialised,
    // the file interface before its link.
    const ComApartment apartment;
    ComPtr<IShellLinkW> link;
    ComPtr<IPersistFile> file;
    // The wide interface, so that paths outside the ANSI code page survive.
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                link.put_void()))) {
        return false;
    }
    // Nothing is set on the link beyond its target and working directory.
    if (FAILED(link->SetPath(Widen(target).c_str()))) return false;
    if (FAILED(link->SetWorkingDirectory(Widen(workingDirectory).c_str()))) return false;
    if (FAILED(link->QueryInterface(IID_IPersistFile, file.put_void()))) return false;
    // FALSE: a copy saved to path; the object, released straight after, need not adopt it.
    return SUCCEEDED(file->Save(Widen(path).c_str(), FALSE));
}

bool Win32StartupLinks::ShortcutExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

void Win32StartupLinks::DeleteShortcut(const std::string& path) {
    DeleteFileW(Widen(path).c_str());
}

}  // namespace hushpane::win32
