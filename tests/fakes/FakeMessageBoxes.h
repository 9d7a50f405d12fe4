/*
 * Records message boxes instead of displaying them, so calling code gets control back without a
 * user. Messages and errors take the same private path, which logs the text, stores the box and
 * runs the test's whileOpen callback before returning. Code run from that callback may open
 * further boxes, and the state kept here allows for such nesting.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/MessageBoxes.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

class FakeMessageBoxes : public MessageBoxes {
  public:
    struct Box {
        std::string text;
        std::string caption;
        bool error;
    };
    explicit FakeMessageBoxes(CallLog& log) : log_(log) {}
    std::vector<Box> shown;
    // Runs while the box is open, as the box's own message loop would.
    std::function<void()> whileOpen;
    // Whether one of our boxes is in front: true while whileOpen runs.
    bool inFront = false;

    void ShowMessage(const std::string& text, const std::string& caption) override {
        Show({text, caption, false});
    }
    void ShowError(const std::string& text, const std::string& caption) override {
        Show({text, caption, true});
    }
    bool IsOwnBoxInFront() override { return inFront; }
    void WatchOpenBoxes(std::function<void(bool)> changed) override {
        openChanged_ = std::move(changed);
    }

  private:
    void Show(Box box) {
        log_.Add("box " + box.text);
        shown.push_back(std::move(box));
        // Restored at the end, so closing a nested box leaves inFront true for the one beneath it.
        const bool wasInFront = inFront;
        inFront = true;
        // Only the outermost box notifies the watcher: a nested one takes open_ from 1 to 2 and
        // back, so the watcher hears true once and false once.
        if (open_++ == 0 && openChanged_) openChanged_(true);
        if (whileOpen) whileOpen();
        if (--open_ == 0 && openChanged_) openChanged_(false);
        inFront = wasInFront;
    }
    CallLog& log_;
    int open_ = 0;
    std::function<void(bool)> openChanged_;
};

}  // namespace hushpane::fake
