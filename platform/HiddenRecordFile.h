#pragma once

#include <optional>
#include <string>

namespace hushpane {

// The one file that records what a run has hidden while the screen is cleared, kept where the
// user can always write (the local application data folder), not beside the program.
class HiddenRecordFile {
  public:
    virtual ~HiddenRecordFile() = default;

    // The whole file; nothing when there is none. A file that exists but cannot be read gives
    // an empty text, which no record matches.
    virtual std::optional<std::string> Read() = 0;
    // Replaces the file with contents as one step: whatever ends the program meanwhile leaves
    // the old record or the new one, never a mix (where there was none, a file cut short,
    // which no record matches). Written and closed on return; false when it could not be.
    virtual bool Replace(const std::string& contents) = 0;
    // Removes the file, and the folder made for it once that is empty.
    virtual void Remove() = 0;
};

}  // namespace hushpane
