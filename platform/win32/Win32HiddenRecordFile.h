#pragma once

#include <string>

#include "platform/HiddenRecordFile.h"

namespace hushpane::win32 {

// The record as "Hushpane\hidden.txt" in the user's local application data folder (the
// temporary folder where there is none): always writable, unlike the program's own folder.
// The "Hushpane" folder is there only while a record is.
class Win32HiddenRecordFile : public HiddenRecordFile {
  public:
    std::optional<std::string> Read() override;
    bool Replace(const std::string& contents) override;
    void Remove() override;

  private:
    // Found on first use, with its folder.
    const std::wstring& Path();

    std::wstring folder_;
    std::wstring path_;
};

}  // namespace hushpane::win32
