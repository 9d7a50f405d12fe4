#pragma once

#include <cstdint>
#include <optional>

#include "hiding/ClearedScreens.h"
#include "hiding/HiddenRecord.h"
#include "hiding/TrayHider.h"
#include "hiding/VolumeMuter.h"
#include "hiding/WindowHider.h"
#include "platform/HiddenRecordFile.h"
#include "platform/Kernel.h"

namespace hushpane {

// Keeps the record of what this run has hidden while the screen is cleared, and brings back
// what an earlier run left hidden when it ended without its show press.
class HiddenRecordKeeper {
  public:
    HiddenRecordKeeper(HiddenRecordFile& file, Kernel& kernel, const ClearedScreens& screens)
        : file_(file), kernel_(kernel), screens_(screens) {}

    // Writes down what the screens hold now, or listed to go next, or removes the record once
    // they hold nothing. A record that cannot be written costs the press nothing and says
    // nothing: the press itself matters more.
    void Save();

    // At start, before the first press: shows what the record of a run that is no longer
    // running names and is still hidden, puts its volume back, and removes the record. A
    // record that is not whole is removed unread; one of a run still going is left to it.
    void ReplayLeftover(WindowHider& windowHider, TrayHider& trayHider, VolumeMuter& muter);

  private:
    HiddenRecord Current();

    HiddenRecordFile& file_;
    Kernel& kernel_;
    const ClearedScreens& screens_;
    // Asked once, at the first record that names it.
    std::optional<std::uint64_t> runStartTime_;
};

}  // namespace hushpane
