/*
 * Runs AutoOpener against a fake shell, one table row at a time, and compares the targets that
 * shell recorded with the list the row expects. Each row builds its own log, shell, opener and
 * settings, so a target opened for one row cannot count in the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hiding/AutoOpener.h"
#include "tests/fakes/FakeShell.h"

namespace hushpane {
namespace {

struct OpenCase {
    const char* name;
    // Raw bytes, so a row can hold values outside the usual ones, such as 7 for the option or 3
    // for the kind.
    std::uint8_t autoOpen;
    std::uint8_t kind;
    const char* file;
    const char* web;
    // An empty list means the shell is not asked at all; {""} means it is asked once, with an
    // empty target.
    std::vector<std::string> opened;
};

TEST(AutoOpenerTest, OpensTheTargetOfTheChosenKind) {
    const OpenCase cases[] = {
        {"file", 1, 1, "C:\\docs\\report.doc", "example.com", {"C:\\docs\\report.doc"}},
        {"web page", 1, 2, "C:\\docs\\report.doc", "example.com", {"http://example.com"}},
        {"a typed scheme is prefixed again",
         1,
         2,
         "",
         "http://example.com",
         {"http://http://example.com"}},
        {"empty file name is still handed over", 1, 1, "", "", {""}},
        {"kind 0 opens nothing", 1, 0, "C:\\a.txt", "example.com", {}},
        {"unknown kind opens nothing", 1, 3, "C:\\a.txt", "example.com", {}},
        {"option off opens nothing", 0, 1, "C:\\a.txt", "example.com", {}},
        {"any non-zero option byte counts", 7, 1, "C:\\a.txt", "", {"C:\\a.txt"}},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake::CallLog log;
        fake::FakeShell shell(log);
        AutoOpener opener(shell);
        Settings settings;
        settings.AutoOpen = c.autoOpen;
        settings.AutoOpenKind = c.kind;
        settings.AutoOpenFile = c.file;
        settings.AutoOpenWebAddress = c.web;
        opener.OpenAfterHide(settings, 0x777);
        std::vector<std::string> targets;
        for (const auto& opened : shell.opened) {
            targets.push_back(opened.target);
            EXPECT_EQ(opened.owner, 0x777u);
        }
        EXPECT_EQ(targets, c.opened);
    }
}

}  // namespace
}  // namespace hushpane
