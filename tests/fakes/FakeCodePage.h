#pragma once

#include "platform/CodePage.h"

namespace hushpane::fake {

// Code page 936 (GBK) for ASCII and the few Chinese characters the tests use; '?' for every
// other character, as Windows puts its default character for what has no ANSI form.
class FakeCodePage : public CodePage {
  public:
    std::string AnsiFromUtf8(const std::string& text) override;
    std::string Utf8FromAnsi(const std::string& text) override;
};

}  // namespace hushpane::fake
