#pragma once

#include <functional>
#include <string>

namespace hushpane {

// Modal message boxes. Texts are UTF-8 and are shown through the wide calls, so Chinese
// reads correctly whatever the system's ANSI code page is.
class MessageBoxes {
  public:
    virtual ~MessageBoxes() = default;

    // The plain box: the text, no icon, one OK button.
    virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;
    // The error box: stop icon, one OK button.
    virtual void ShowError(const std::string& text, const std::string& caption) = 0;
    // True while one of our boxes is open and in front, so that the keys the user types go
    // to it.
    virtual bool IsOwnBoxInFront() = 0;
    // changed runs as the first of our boxes opens (true) and as the last of them closes (false).
    virtual void WatchOpenBoxes(std::function<void(bool anyOpen)> changed) = 0;
};

}  // namespace hushpane
