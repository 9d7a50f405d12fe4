#pragma once

namespace hushpane::win32 {

// Takes the current folder out of the places libraries are searched for, so a library planted
// in whatever folder the program was started from is never loaded by name. Where kernel32
// cannot do that (XP before SP1, Server 2003 before SP1), the search stays as it was.
void KeepCurrentFolderOutOfLibrarySearch();

}  // namespace hushpane::win32
