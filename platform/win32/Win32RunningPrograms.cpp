/*
 * Takes one snapshot of the system's processes and copies an id and file name from each entry; a
 * failed snapshot gives an empty list.
 */
#include "platform/win32/Win32RunningPrograms.h"

#include <windows.h>

#include <tlhelp32.h>

#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"

namespace hushpane::win32 {

// https://learn.microsoft.com/en-us/windows/win32/toolhelp/taking-a-snapshot-and-viewing-processes
std::vector<RunningProgram> Win32RunningPrograms::List() {
    std::vector<RunningProgram> programs;
    // Failure comes back as INVALID_HANDLE_VALUE, which the null check below would miss.
    const UniqueHandle snapshot(NullIfInvalid(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0)));
    if (!snapshot) return programs;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        programs.push_back({entry.th32ProcessID, Narrow(entry.szExeFile)});
    }
    return programs;
}

}  // namespace hushpane::win32
