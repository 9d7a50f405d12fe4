// Starting at logon: ticking the box puts a shortcut to the program into the user's Startup
// folder, where the shell starts it from at logon, and unticking takes it away again.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "SettingsWindowTest.h"
#include "harness/Input.h"
#include "harness/SettingsWindowFacts.h"
#include "harness/ShellShortcut.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

bool SamePath(const std::wstring& one, const std::wstring& other) {
    return CompareStringOrdinal(one.c_str(), static_cast<int>(one.size()), other.c_str(),
                                static_cast<int>(other.size()), TRUE) == CSTR_EQUAL;
}

// A shortcut left by a failed test would start the program at every later logon of this
// prefix, so it goes whatever happens.
class RemovedAtEnd {
  public:
    explicit RemovedAtEnd(std::filesystem::path file) : file_(std::move(file)) {}
    ~RemovedAtEnd() {
        std::error_code ignored;
        std::filesystem::remove(file_, ignored);
    }
    RemovedAtEnd(const RemovedAtEnd&) = delete;
    RemovedAtEnd& operator=(const RemovedAtEnd&) = delete;

  private:
    std::filesystem::path file_;
};

using StartupShortcutTest = SettingsWindowTest;

TEST_F(StartupShortcutTest, TickingWritesAShortcutToTheProgramAndUntickingRemovesIt) {
    const std::optional<std::filesystem::path> folder = StartupFolder();
    ASSERT_TRUE(folder) << "the registry names no Startup folder";
    const std::filesystem::path shortcut = *folder / page::kStartupShortcutFile;
    ASSERT_FALSE(std::filesystem::exists(shortcut)) << "a shortcut was there before the test";
    const RemovedAtEnd cleanUp(shortcut);

    ASSERT_TRUE(ClickControl(window_.startAtLogon));
    // Loaded as soon as it can be: the file may show up before it is fully written.
    std::optional<std::wstring> target;
    ASSERT_TRUE(WaitUntil([&] { return (target = ShortcutTarget(shortcut)).has_value(); }))
        << "ticking the box wrote no shortcut that loads: " << shortcut.string();
    EXPECT_TRUE(SamePath(*target, install_.program().wstring()))
        << "the shortcut starts " << win32::Narrow(*target) << " instead of "
        << win32::Narrow(install_.program().wstring());
    EXPECT_TRUE(IsChecked(window_.startAtLogon));

    ASSERT_TRUE(ClickControl(window_.startAtLogon));
    EXPECT_TRUE(WaitUntil([&] { return !std::filesystem::exists(shortcut); }))
        << "unticking the box left the shortcut";
    EXPECT_FALSE(IsChecked(window_.startAtLogon));
}

}  // namespace
}  // namespace hushpane::e2e
