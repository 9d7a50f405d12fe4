/*
 * Checks the NOTIFYICONDATAW size chosen for each shell version in a table: the V2 size up to
 * build 6.0.3790, the whole structure from 6.0.6000 on.
 */
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "platform/win32/NotifyIconSize.h"

namespace hushpane {
namespace {

struct ShellCase {
    const char* name;
    win32::ShellVersion version;
    DWORD size;
};

TEST(NotifyIconSizeTest, GivesEachShellTheSizeItKnows) {
    constexpr DWORD kOlderSize = NOTIFYICONDATAW_V2_SIZE;
    constexpr DWORD kWholeSize = sizeof(NOTIFYICONDATAW);
    // XP and Server 2003 have 6.0 here just as Vista does, so the build number has to decide
    // between them.
    const ShellCase cases[] = {
        {"Windows 2000", {5, 0, 3900}, kOlderSize}, {"XP", {6, 0, 2900}, kOlderSize},
        {"Server 2003", {6, 0, 3790}, kOlderSize},  {"Vista", {6, 0, 6000}, kWholeSize},
        {"Windows 7", {6, 1, 7600}, kWholeSize},    {"Windows 10", {10, 0, 19041}, kWholeSize},
    };
    for (const ShellCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(win32::NotifyIconDataSizeFor(c.version), c.size);
    }
}

}  // namespace
}  // namespace hushpane
