#include "platform/win32/LibrarySearch.h"

#include <windows.h>

#include "platform/win32/SystemFunction.h"

namespace hushpane::win32 {

void KeepCurrentFolderOutOfLibrarySearch() {
    using SetDllDirectoryFunction = BOOL(WINAPI*)(LPCWSTR);
    const auto setDllDirectory =
        SystemFunction<SetDllDirectoryFunction>(L"kernel32.dll", "SetDllDirectoryW");
    // An empty folder, unlike none, removes the current folder from the search.
    // https://learn.microsoft.com/en-us/windows/win32/api/winbase/nf-winbase-setdlldirectoryw
    if (setDllDirectory) setDllDirectory(L"");
}

}  // namespace hushpane::win32
