// The options that act along with a hide: muting, which without a sound device quietly does
// nothing, and opening a file or web page, which the hiding press does and the showing press
// does not.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "ConfiguredDesktopTest.h"
#include "harness/Files.h"
#include "harness/Paths.h"
#include "harness/SettingsFiles.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a late box, or a second opening, to have come.
constexpr milliseconds kQuietPeriod = 1000ms;

using MuteTest = ConfiguredDesktopTest;

TEST_F(MuteTest, WithoutASoundDeviceHidingAndShowingGoOnWithoutABox) {
    Start({.binary = SettingsFileBytes({.mute = settings_file::kOn})});
    if (HasFatalFailure()) return;
    ExpectHidesAndShows(kEscape, before().AfterHiding());
    Watch(kQuietPeriod);
    ExpectTaskbarShownAndNoBoxThroughout();
}

// The script is always the file to open; the web text and the two bytes decide what opens.
struct AutoOpenCase {
    const char* name;
    std::uint8_t autoOpen;
    std::uint8_t autoOpenKind;
    std::string web;
    // What the hiding press leaves in each record.
    std::vector<std::string> scriptRuns;
    std::vector<std::string> browserAddresses;
};

void PrintTo(const AutoOpenCase& open, std::ostream* out) {
    *out << open.name;
}

class AutoOpenTest : public ConfiguredDesktopTest,
                     public testing::WithParamInterface<AutoOpenCase> {};

TEST_P(AutoOpenTest, TheHidingPressOpensWhatTheSettingsNameAndTheShowingPressNothing) {
    const std::optional<std::filesystem::path> browserRecord = OpenedAddressesFile();
    if (!browserRecord) GTEST_SKIP() << "no stand-in browser: run through scripts/e2e.sh";
    const TempFolder documents;
    ASSERT_TRUE(documents.created());
    // A name beyond ASCII with a space: config.ini holds it in the ANSI code page.
    const std::filesystem::path script = documents.path() / L"隐藏后 打开.cmd";
    const std::filesystem::path scriptRecord = documents.path() / L"runs.txt";
    ASSERT_TRUE(WriteRecordingScript(script, scriptRecord));
    const AppendedLines scriptRuns(scriptRecord);
    const AppendedLines browserAddresses(*browserRecord);
    const auto opened = [&] {
        return scriptRuns.Read() == GetParam().scriptRuns &&
               browserAddresses.Read() == GetParam().browserAddresses;
    };
    const auto describeOpened = [&] {
        return "script runs: " + testing::PrintToString(scriptRuns.Read()) +
               ", browser addresses: " + testing::PrintToString(browserAddresses.Read());
    };

    Start({.binary = SettingsFileBytes(
               {.autoOpen = GetParam().autoOpen, .autoOpenKind = GetParam().autoOpenKind}),
           .ini = IniText(win32::NarrowToAnsi(script.wstring()), GetParam().web)});
    if (HasFatalFailure()) return;
    ExpectHidesAndShows(kEscape, before().AfterHiding(), [&] {
        EXPECT_TRUE(WaitUntil(opened)) << describeOpened();
        EXPECT_TRUE(HoldsFor(opened, kQuietPeriod)) << "opened again: " << describeOpened();
    });
    if (HasFatalFailure()) return;
    EXPECT_TRUE(HoldsFor(opened, kQuietPeriod)) << "the showing press opened: " << describeOpened();
    ExpectTaskbarShownAndNoBoxThroughout();
}

INSTANTIATE_TEST_SUITE_P(
    Settings, AutoOpenTest,
    testing::Values(AutoOpenCase{"File", settings_file::kOn, kOpenFile, "", {kScriptRanLine}, {}},
                    // A web text longer than six bytes makes the kind a web page as it is loaded,
                    // whatever the file said. Wine hands the address to winebrowser, which passes
                    // it on to the desktop's xdg-open, the recorder scripts/e2e.sh puts in its
                    // place. The address has a path: winebrowser adds a "/" to a bare host, and
                    // then the program's own address could not be told from one that ends in "/".
                    AutoOpenCase{"WebPage",
                                 settings_file::kOn,
                                 kOpenFile,
                                 "www.example.com/hushpane",
                                 {},
                                 {"http://www.example.com/hushpane"}},
                    AutoOpenCase{"Off", 0, kOpenFile, "", {}, {}},
                    // Six bytes are too few for an address: the kind becomes nothing at all.
                    AutoOpenCase{"ShortWebText", settings_file::kOn, kOpenFile, "abcdef", {}, {}}),
    [](const testing::TestParamInfo<AutoOpenCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hushpane::e2e
