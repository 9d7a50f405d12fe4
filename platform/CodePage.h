#pragma once

#include <string>

namespace hushpane {

// Conversions between UTF-16 and the system's ANSI code page.
class CodePage {
  public:
    virtual ~CodePage() = default;

    // Our own UTF-8 texts shown in an edit box, whose text is ANSI like the settings files.
    virtual std::string AnsiFromUtf8(const std::string& text) = 0;
    // An ANSI path handed to the calls that take UTF-8 paths.
    virtual std::string Utf8FromAnsi(const std::string& text) = 0;
};

}  // namespace hushpane
