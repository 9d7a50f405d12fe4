#pragma once

#include "platform/CodePage.h"

namespace hushpane::win32 {

// The system's ANSI code page (CP_ACP) through WideCharToMultiByte.
class Win32CodePage : public CodePage {
  public:
    std::string AnsiFromUtf8(const std::string& text) override;
    std::string Utf8FromAnsi(const std::string& text) override;
};

}  // namespace hushpane::win32
