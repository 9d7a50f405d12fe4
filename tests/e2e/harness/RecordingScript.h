#pragma once

#include <filesystem>

namespace hushpane::e2e {

// The line the script adds to its record each time it runs.
inline constexpr char kScriptRanLine[] = "ran";

// Writes a batch file that adds kScriptRanLine to record whenever it runs. Opened through the
// shell like any document, it leaves proof that it was opened, and how often. False if it
// could not be written.
bool WriteRecordingScript(const std::filesystem::path& script, const std::filesystem::path& record);

}  // namespace hushpane::e2e
