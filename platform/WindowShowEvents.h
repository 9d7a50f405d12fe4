#pragma once

#include <functional>

#include "platform/Types.h"

namespace hushpane {

// The system telling us as a window of another program shows (EVENT_OBJECT_SHOW), on the
// user-interface thread. Not every system sends these for other programs' windows (Wine does
// not), so whoever needs to know must also look for itself.
class WindowShowEvents {
  public:
    virtual ~WindowShowEvents() = default;

    // Until Stop: onShown runs for each top-level window that shows.
    virtual void Start(std::function<void(WindowHandle)> onShown) = 0;
    virtual void Stop() = 0;
};

}  // namespace hushpane
