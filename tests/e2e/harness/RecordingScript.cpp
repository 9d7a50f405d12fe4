#include "harness/RecordingScript.h"

#include <string>

#include "harness/AnsiText.h"
#include "harness/FileWriting.h"

namespace hushpane::e2e {

bool WriteRecordingScript(const std::filesystem::path& script,
                          const std::filesystem::path& record) {
    // No space before ">>", which echo would write into the line.
    return CreateFileWithBytes(script, std::string("@echo ") + kScriptRanLine + ">>\"" +
                                           Ansi(record.wstring()) + "\"\r\n");
}

}  // namespace hushpane::e2e
