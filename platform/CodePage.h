#pragma once

#include <string>

namespace hushpane {

// Conversions between UTF-16 and the system's ANSI code page.
class CodePage {
public:
    virtual ~CodePage() = default;

    // The ANSI form, with the system's default character for what has no ANSI form.
    virtual std::string AnsiFromUtf16(const std::u16string& text) = 0;
};

}  // namespace hushpane
