#pragma once

#include "platform/Shell.h"
#include "settings/Settings.h"
#include "settings/TextBox.h"

namespace hushpane {

// AutoOpenKind values.
inline constexpr std::uint8_t kOpenNothing = 0;
inline constexpr std::uint8_t kOpenFile = 1;
inline constexpr std::uint8_t kOpenWebPage = 2;

inline constexpr const char* kWebAddressPrefix = "http://";

// Ends a hide by opening the chosen file or web page.
class AutoOpener {
  public:
    explicit AutoOpener(Shell& shell) : shell_(shell) {}

    // Edit1 holds the file's full path, Edit2 the web address without its scheme; both are
    // taken as they stand, checked by nobody: a target the shell cannot open is its business.
    void OpenAfterHide(const Settings& settings, const TextBox& Edit1, const TextBox& Edit2,
                       WindowHandle owner);

  private:
    Shell& shell_;
};

}  // namespace hushpane
