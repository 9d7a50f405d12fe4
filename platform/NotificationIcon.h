#pragma once

namespace hushpane {

// The program's own icon in the notification area. Each call goes to the shell, which may keep
// it waiting for seconds while it is busy, so the calls are made off the user-interface
// thread.
class NotificationIcon {
  public:
    virtual ~NotificationIcon() = default;

    // Asks the shell to show the icon; false when it did not say yes: it is not up yet, or it
    // was too busy to answer in time, in which case it may still show the icon.
    virtual bool Add() = 0;
    // Asks the shell to update the icon; true only when the shell has it already.
    virtual bool Modify() = 0;
};

}  // namespace hushpane
