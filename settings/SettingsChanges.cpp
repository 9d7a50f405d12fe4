/*
 * Merges settings three ways, field by field, through one template that serves the integer and
 * string members alike.
 */
#include "settings/SettingsChanges.h"

#include "settings/SettingsFileLayout.h"

namespace hushpane {
namespace {

template <typename Value>
void TakeIfChanged(Value Settings::*field, Settings& read, const Settings& before,
                   const Settings& now) {
    // With before 0 and now 1, a read 0 becomes 1; with both 1, it stays 0.
    if (now.*field != before.*field) read.*field = now.*field;
}

}  // namespace

Settings WithChangesLaidOver(Settings read, const Settings& before, const Settings& now) {
    // The file layout names every field Uenroll.dat holds; config.ini holds the two targets.
    for (const auto& field : settings_file::kHotkeyFields) {
        TakeIfChanged(field.member, read, before, now);
    }
    for (const auto& field : settings_file::kOptionFields) {
        TakeIfChanged(field.member, read, before, now);
    }
    // Neither table lists the targets, so without these calls an edited one would revert to the
    // value read.
    TakeIfChanged(&Settings::AutoOpenFile, read, before, now);
    TakeIfChanged(&Settings::AutoOpenWebAddress, read, before, now);
    return read;
}

}  // namespace hushpane
