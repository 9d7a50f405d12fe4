#pragma once

// The record the program keeps while the screen is cleared, of everything it hid, so that a
// later run can show what a run that died left hidden. A test looks for it, removes it, and
// writes records of its own, line by line from the format's description rather than by the
// program, so a program that reads the format wrong fails.

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace hushpane::e2e {

// %LOCALAPPDATA%\Hushpane\hidden.txt, or nothing when the system names no such folder.
std::optional<std::filesystem::path> HiddenRecordFile();

bool HiddenRecordExists();
// Whether the program's folder for the record is there, in the user's local application data
// folder or, where it falls back to, the temporary folder.
bool HiddenRecordFolderExists();
// Replaces the record with exactly these bytes, making its folder if need be; false if that
// failed.
bool WriteHiddenRecord(const std::string& bytes);
// Removes the record and its folder; whether neither is left afterwards.
bool RemoveHiddenRecord();

// The record's lines, each with its "\n".
std::string RecordHeaderLine();
// The run that wrote it: its process id and its start time (a FILETIME as one number).
std::string RecordRunLine(DWORD processId, std::uint64_t startTime);
std::string RecordWindowLine(HWND window, DWORD ownerProcessId, const std::string& className);
std::string RecordEndLine();

}  // namespace hushpane::e2e
