/*
 * Records what the program asks to have opened, without launching anything.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Shell.h"
#include "tests/fakes/CallLog.h"

namespace hushpane::fake {

class FakeShell : public Shell {
  public:
    explicit FakeShell(CallLog& log) : log_(log) {}
    struct Opened {
        WindowHandle owner;
        std::string target;
    };
    std::vector<Opened> opened;

    void OpenDocument(WindowHandle owner, const std::string& target) override {
        log_.Add("open " + target);
        // The owner window is kept only here, as the log line carries just the target.
        opened.push_back({owner, target});
    }

  private:
    CallLog& log_;
};

}  // namespace hushpane::fake
