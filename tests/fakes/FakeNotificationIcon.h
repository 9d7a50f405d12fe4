#pragma once

#include "platform/NotificationIcon.h"

namespace hushpane::fake {

// A shell that takes the icon once a test lets it. With sayYesWhenTaking false it takes the icon
// but answers no, as a shell that was too busy to answer in time.
class FakeNotificationIcon : public NotificationIcon {
  public:
    bool shellTakes = true;
    bool sayYesWhenTaking = true;
    int adds = 0;
    int modifies = 0;
    // Icons the shell shows; never more than one when the program is right.
    int shown = 0;

    bool Add() override {
        ++adds;
        if (!shellTakes || shown > 0) return false;
        ++shown;
        return sayYesWhenTaking;
    }
    bool Modify() override {
        ++modifies;
        return shown > 0;
    }
    // The shell restarts, forgetting every icon.
    void Restart() { shown = 0; }
};

}  // namespace hushpane::fake
