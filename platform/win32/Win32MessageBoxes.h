#pragma once

#include "platform/MessageBoxes.h"

namespace hushpane::win32 {

class Win32MessageBoxes : public MessageBoxes {
  public:
    void ShowMessage(const std::string& text, const std::string& caption) override;
    void ShowError(const std::string& text, const std::string& caption) override;
    bool IsOwnBoxInFront() override;
    void WatchOpenBoxes(std::function<void(bool anyOpen)> changed) override;

    // True while one of our boxes runs its modal loop. Messages that loop dispatches to the
    // main window must still reach the program's message event, as in our own loop.
    static bool IsOwnBoxOpen();

  private:
    void Show(const std::string& text, const std::string& caption, unsigned icon);

    std::function<void(bool)> openChanged_;
};

}  // namespace hushpane::win32
