#pragma once

#include "settings/Settings.h"

namespace hushpane {

// The changes made from before to now, laid over settings read from the files in between:
// read, with each field the files hold taken from now where now differs from before. A field
// changed and changed back counts as unchanged.
Settings WithChangesLaidOver(Settings read, const Settings& before, const Settings& now);

}  // namespace hushpane
