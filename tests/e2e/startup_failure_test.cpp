// Start-up without a usable hook library, or with one whose hooks the system refuses: the
// program says why in a box and gives up before its main window is ever shown.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "harness/HushpaneProgram.h"
#include "harness/MessageBoxProbe.h"
#include "harness/ProgramFacts.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

struct FailureCase {
    const char* name;
    HookLibrary library;
    const wchar_t* text;
    // Started from the folder of another copy that has its library, rather than its own.
    bool startedBesideAnotherLibrary = false;
};

void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class StartupFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(StartupFailureTest, ExplainsInABoxAndEndsWithCodeOneWithoutShowingTheMainWindow) {
    const HushpaneInstall install(GetParam().library);
    ASSERT_TRUE(install.problem().empty()) << win32::Narrow(install.problem());
    // Its library is searched for in the current folder too when loaded by name alone.
    const HushpaneInstall anotherCopy(HookLibrary::Real);
    ASSERT_TRUE(anotherCopy.problem().empty()) << win32::Narrow(anotherCopy.problem());
    HushpaneProcess hushpane(
        install, GetParam().startedBesideAnotherLibrary ? anotherCopy.folder() : install.folder());
    ASSERT_TRUE(hushpane.process().started());
    const DWORD processId = hushpane.process().id();
    VisibilityWatch mainWindow([&] { return hushpane.MainWindow(); });

    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        mainWindow.Sample();
        return (box = FindMessageBox(processId)) != nullptr;
    })) << "no message box appeared";
    const MessageBoxContents contents = ReadMessageBox(box);
    SCOPED_TRACE(contents.Describe());
    EXPECT_EQ(contents.caption, kBoxCaption);
    EXPECT_EQ(contents.texts, std::vector<std::wstring>{GetParam().text});
    EXPECT_EQ(contents.buttons, std::vector<int>{IDOK});
    EXPECT_TRUE(hushpane.process().IsRunning()) << "it must wait for the box to be closed";

    ASSERT_TRUE(PressOk(box));
    EXPECT_TRUE(WaitUntil([&] {
        mainWindow.Sample();
        return !hushpane.process().IsRunning();
    })) << "still running after its box was closed";
    EXPECT_EQ(hushpane.process().WaitForExit(), kStartupFailureExitCode);
    EXPECT_FALSE(mainWindow.seenVisible()) << "the main window was shown";
}

INSTANTIATE_TEST_SUITE_P(
    HookLibraries, StartupFailureTest,
    testing::Values(FailureCase{"LibraryMissing", HookLibrary::Missing, kLibraryMissingText},
                    FailureCase{"ExportMissing", HookLibrary::WithoutExport, kExportMissingText},
                    FailureCase{"HooksRefused", HookLibrary::RefusingHooks, kHooksRefusedText},
                    FailureCase{"LibraryOnlyInTheCurrentFolder", HookLibrary::Missing,
                                kLibraryMissingText, true}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hushpane::e2e
