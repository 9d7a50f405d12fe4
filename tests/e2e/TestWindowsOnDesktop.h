#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "harness/Input.h"
#include "harness/Programs.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"

namespace hushpane::e2e {

// Opens the test windows, notes how they look in before, and rests the mouse on bare desktop,
// so that a middle click lands on no window.
inline void OpenTestWindowsOnBareDesktop(std::optional<TestWindowSet>& windows,
                                         WindowSnapshot& before) {
    windows.emplace();
    ASSERT_TRUE(windows->process().started())
        << "e2e_windows.exe: CreateProcess error " << windows->process().startError();
    ASSERT_TRUE(windows->WaitUntilOpen()) << "the test windows did not open";
    before = WindowSnapshot::Take({windows->process().id()});
    const std::optional<POINT> rest = FindBareDesktopPoint();
    ASSERT_TRUE(rest) << "the desktop is covered by windows";
    ASSERT_TRUE(MoveMouseTo(*rest));
}

}  // namespace hushpane::e2e
