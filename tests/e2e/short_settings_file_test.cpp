// A Uenroll.dat too short to hold the hotkey fields, as a user may be left with after a
// failed copy: saving the options page writes the hotkey in force along with the options, so
// the file never gains a key or mouse code of zero that nobody chose, and the next start still
// hides on Escape.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

#include "ConfiguredDesktopTest.h"
#include "harness/Files.h"
#include "harness/HushpaneProgram.h"
#include "harness/ProgramFacts.h"
#include "harness/SettingsFiles.h"
#include "harness/SettingsWindowFacts.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;
using namespace settings_file;

// How long a press that must do nothing is given to do something anyway.
constexpr milliseconds kNoReactionPeriod = 1000ms;
const Press kPlainQ{"Q", {}, 'Q'};

// The 32-bit little-endian number at position, or nothing when the bytes end before it.
std::optional<std::int32_t> NumberAt(const std::string& bytes, std::size_t position) {
    if (bytes.size() < position + sizeof(std::uint32_t)) return std::nullopt;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < sizeof(bits); ++i) {
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[position + i]))
                << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

struct ShortFileCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const ShortFileCase& file, std::ostream* out) {
    *out << file.name;
}

class ShortSettingsFileTest : public ConfiguredDesktopTest,
                              public testing::WithParamInterface<ShortFileCase> {
  protected:
    // One run on the short file, quit with the options page selected as it is after
    // start-up, which saves that page; the file as it was left.
    std::optional<std::string> SavedByOneRun() {
        const HushpaneInstall install(HookLibrary::Real);
        EXPECT_EQ(install.problem(), L"");
        if (!PutSettingsFiles(install.folder(), {.binary = GetParam().bytes})) return std::nullopt;
        HushpaneProcess hushpane(install);
        EXPECT_TRUE(hushpane.process().started())
            << "CreateProcess error " << hushpane.process().startError();
        EXPECT_TRUE(hushpane.WaitUntilInNotificationArea());
        EXPECT_TRUE(hushpane.RequestClose());
        EXPECT_EQ(hushpane.process().WaitForExit(), kNormalExitCode);
        return ReadFileBytes(install.folder() / kBinaryName);
    }
};

TEST_P(ShortSettingsFileTest, SavingWritesTheHotkeyInForceSoEscapeStillHidesAfterARestart) {
    const std::optional<std::string> saved = SavedByOneRun();
    ASSERT_TRUE(saved) << "Uenroll.dat could not be read after the run";
    // Up to the last option byte, AutoOpenKind.
    EXPECT_GE(saved->size(), kAutoOpenKindAt + 1);
    EXPECT_EQ(NumberAt(*saved, kHotkeyModifierAt), kModifierNone);
    EXPECT_EQ(NumberAt(*saved, kHotkeyKeyAt), kEscapeKey);
    EXPECT_EQ(NumberAt(*saved, kMouseCodeAt), kMiddleClick);

    // The same file beside the program again.
    Start({.binary = *saved});
    if (HasFatalFailure()) return;
    EXPECT_TRUE(LeavesAsBefore(kPlainQ, kNoReactionPeriod))
        << "a plain letter changed the desktop:\n"
        << win32::Narrow(before().Differences());
    ExpectHidesAndShows(kEscape, before().AfterHiding());
    ExpectTaskbarShownAndNoBoxThroughout();
}

INSTANTIATE_TEST_SUITE_P(Files, ShortSettingsFileTest,
                         testing::Values(ShortFileCase{"Empty", ""},
                                         ShortFileCase{"OneByte", std::string(1, '\x01')}),
                         [](const testing::TestParamInfo<ShortFileCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace hushpane::e2e
