// Nothing the program hides is lost with it: quitting while the screen is cleared shows
// everything first, and a run killed while the screen is cleared leaves a record from which
// the next start shows what it hid, even a start that cannot go on. A record that is not one, or
// names windows that are no longer the ones hidden, is thrown away without touching anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "RestartableDesktopTest.h"
#include "harness/HiddenRecord.h"
#include "harness/MessageBoxProbe.h"
#include "harness/ProgramFacts.h"
#include "harness/Programs.h"
#include "harness/Screenshot.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// How long what must stay as it is is watched, long enough for a start-up to have acted.
constexpr milliseconds kUnchangedPeriod = 1000ms;

class NothingHiddenLostTest : public RestartableDesktopTest {
  protected:
    // A run that clears the screen and is then killed, as from the task manager.
    void KillWhileCleared() {
        StartHushpane();
        if (HasFatalFailure()) return;
        ClearScreen();
        if (HasFatalFailure()) return;
        hushpane().process().Terminate();
        ASSERT_FALSE(hushpane().process().IsRunning());
    }
};

TEST_F(NothingHiddenLostTest, QuittingWhileClearedShowsEverythingAndExitsNormally) {
    StartHushpane();
    if (HasFatalFailure()) return;
    ClearScreen();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(HiddenRecordExists()) << "no record while the screen is cleared";

    ASSERT_TRUE(hushpane().RequestClose());
    EXPECT_EQ(hushpane().process().WaitForExit(), kNormalExitCode);
    EXPECT_TRUE(WaitUntil([&] { return IsRestored(); }))
        << "quitting did not show what was hidden:\n"
        << DescribeDesktop(before());
    EXPECT_FALSE(HiddenRecordExists()) << "the record outlived the run that showed everything";
    EXPECT_FALSE(HiddenRecordFolderExists()) << "the record's folder was left behind";
}

TEST_F(NothingHiddenLostTest, AHideAShowAndQuittingLeaveNothingInTheProfile) {
    StartHushpane();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(HiddenRecordFolderExists()) << "made at start, before anything was hidden";
    // Twice: the second record needs its folder made again.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ClearScreen();
        if (HasFatalFailure()) return;
        EXPECT_TRUE(HiddenRecordExists()) << "no record while the screen is cleared";
        ASSERT_TRUE(TapKey(VK_ESCAPE));
        EXPECT_TRUE(WaitUntil([&] { return IsRestored(); })) << "Escape did not show:\n"
                                                             << DescribeDesktop(before());
        EXPECT_TRUE(WaitUntil([] { return !HiddenRecordFolderExists(); }))
            << "the record or its folder outlived the show";
    }
    ASSERT_TRUE(hushpane().RequestClose());
    EXPECT_EQ(hushpane().process().WaitForExit(), kNormalExitCode);
    EXPECT_FALSE(HiddenRecordFolderExists()) << "the run left its folder in the profile";
}

TEST_F(NothingHiddenLostTest, KilledWhileClearedTheNextStartShowsWhatItHidBeforeAnyPress) {
    KillWhileCleared();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(IsCleared()) << "the killed run's windows or buttons came back:\n"
                             << DescribeDesktop(before().AfterHiding());
    EXPECT_TRUE(HiddenRecordExists()) << "the killed run left no record";
    EXPECT_TRUE(SaveScreenshot(L"KilledWhileCleared_1_after_kill"));

    StartHushpane();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WaitUntil([&] { return IsRestored(); }))
        << "the next start did not show what the killed run hid:\n"
        << DescribeDesktop(before());
    EXPECT_TRUE(WaitUntil([] { return !HiddenRecordExists() && !HiddenRecordFolderExists(); }))
        << "the record or its folder was kept after it was shown";
    EXPECT_TRUE(SaveScreenshot(L"KilledWhileCleared_2_after_restart"));

    // The replay left the new run knowing the screen is shown: its first press hides.
    ClearScreen();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntil([&] { return IsRestored(); })) << "the second press did not show:\n"
                                                         << DescribeDesktop(before());
}

TEST_F(NothingHiddenLostTest, KilledWhileClearedAStartThatCannotGoOnShowsWhatItHidBeforeItsBox) {
    KillWhileCleared();
    if (HasFatalFailure()) return;
    // Taken away while the screen was cleared, as an antivirus might.
    std::error_code removal;
    ASSERT_TRUE(std::filesystem::remove(install().folder() / kHookLibraryFile, removal))
        << removal.message();

    HushpaneProcess failing(install());
    ASSERT_TRUE(failing.process().started());
    HWND box = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        return (box = FindMessageBox(failing.process().id())) != nullptr;
    })) << "no message box appeared";
    EXPECT_EQ(ReadMessageBox(box).texts, std::vector<std::wstring>{kLibraryMissingText});
    EXPECT_TRUE(WaitUntil([&] { return IsRestored(); }))
        << "what the killed run hid is still hidden while the box says why:\n"
        << DescribeDesktop(before());
    EXPECT_TRUE(WaitUntil([] { return !HiddenRecordExists(); })) << "the record was kept";
    ASSERT_TRUE(PressOk(box));
    EXPECT_EQ(failing.process().WaitForExit(), kStartupFailureExitCode);
}

TEST_F(NothingHiddenLostTest, AskedWhetherTheSessionMayEndWhileClearedItShowsEverythingAndSaysYes) {
    StartHushpane();
    if (HasFatalFailure()) return;
    ClearScreen();
    if (HasFatalFailure()) return;

    DWORD_PTR answer = FALSE;
    ASSERT_NE(SendMessageTimeoutW(hushpane().MainWindow(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF,
                                  SMTO_ABORTIFHUNG, 5000, &answer),
              0)
        << "no answer in time";
    EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE)) << "the program held the log-off up";
    EXPECT_TRUE(WaitUntil([&] { return IsRestored(); }))
        << "what was hidden was not shown before the session ended:\n"
        << DescribeDesktop(before());
    EXPECT_TRUE(WaitUntil([] { return !HiddenRecordExists(); })) << "the record was kept";
    EXPECT_TRUE(hushpane().process().IsRunning()) << "asked, not told: the session goes on";

    // Another program may refuse the log-off: the next press hides again.
    ClearScreen();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntil([&] { return IsRestored(); })) << "Escape did not show:\n"
                                                         << DescribeDesktop(before());
}

// What a test knows of the window it hid itself, to write records about it.
struct HiddenWindow {
    HWND window;
    DWORD owner;
    std::string className;
    // A process that ran and has ended, so that no live run is named.
    DWORD endedProcess;
};

std::string RecordOfOneWindow(const HiddenWindow& hidden, DWORD owner,
                              const std::string& className) {
    return RecordHeaderLine() + RecordRunLine(hidden.endedProcess, 0) +
           RecordWindowLine(hidden.window, owner, className) + RecordEndLine();
}

struct LeftRecordCase {
    const char* name;
    std::string (*record)(const HiddenWindow& hidden);
    bool shown;
};

void PrintTo(const LeftRecordCase& left, std::ostream* out) {
    *out << left.name;
}

class LeftRecordTest : public RestartableDesktopTest,
                       public testing::WithParamInterface<LeftRecordCase> {
  protected:
    // Hides the titled test window as a run that is gone would have, and learns what a record
    // of it holds.
    void HideTitledWindow() {
        hidden_.window = windows().Find(TestWindowSet::Kind::Titled);
        ASSERT_NE(hidden_.window, nullptr);
        GetWindowThreadProcessId(hidden_.window, &hidden_.owner);
        hidden_.className = win32::Narrow(WindowClass(hidden_.window));
        ASSERT_TRUE(ended_.started()) << "CreateProcess error " << ended_.startError();
        ASSERT_TRUE(ended_.WaitForExit()) << "the process meant to end did not";
        hidden_.endedProcess = ended_.id();
        ShowWindow(hidden_.window, SW_HIDE);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(hidden_.window); }));
    }

    HiddenWindow hidden_{};

  private:
    // Kept until the test ends, so that its process id is not given to another process.
    ChildProcess ended_{L"cmd.exe /c exit"};
};

TEST_P(LeftRecordTest, StartUpShowsOnlyWhatTheRecordRightlyNamesAndRemovesIt) {
    HideTitledWindow();
    if (HasFatalFailure()) return;
    const WindowSnapshot hiddenByTest = WindowSnapshot::Take({windows().process().id()});
    ASSERT_TRUE(WriteHiddenRecord(GetParam().record(hidden_)));

    StartHushpane();
    if (HasFatalFailure()) return;
    EXPECT_TRUE(WaitUntil([] { return !HiddenRecordExists(); })) << "the record was kept";
    if (GetParam().shown) {
        EXPECT_TRUE(WaitUntil([&] { return before().Matches(); }))
            << "the window the record names was not shown:\n"
            << win32::Narrow(before().Differences());
    } else {
        EXPECT_TRUE(HoldsFor([&] { return hiddenByTest.Matches(); }, kUnchangedPeriod))
            << "the record was trusted:\n"
            << win32::Narrow(hiddenByTest.Differences());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Records, LeftRecordTest,
    testing::Values(
        LeftRecordCase{"RightClassAndOwner",
                       [](const HiddenWindow& hidden) {
                           return RecordOfOneWindow(hidden, hidden.owner, hidden.className);
                       },
                       true},
        // The handle now belongs to another window than the one that was hidden.
        LeftRecordCase{"OtherClass",
                       [](const HiddenWindow& hidden) {
                           return RecordOfOneWindow(hidden, hidden.owner, "Notepad");
                       },
                       false},
        LeftRecordCase{"OwnerThatEnded",
                       [](const HiddenWindow& hidden) {
                           return RecordOfOneWindow(hidden, hidden.endedProcess, hidden.className);
                       },
                       false},
        // Noise in front of a line that would name the window rightly.
        LeftRecordCase{"NotARecord",
                       [](const HiddenWindow& hidden) {
                           return std::string("\x7f\0\xfe\xa5 \x01\r\n", 8) +
                                  RecordWindowLine(hidden.window, hidden.owner, hidden.className) +
                                  RecordEndLine();
                       },
                       false},
        // Cut short while it was written.
        LeftRecordCase{"WithoutEnd",
                       [](const HiddenWindow& hidden) {
                           std::string record =
                               RecordOfOneWindow(hidden, hidden.owner, hidden.className);
                           return record.substr(0, record.size() - RecordEndLine().size());
                       },
                       false}),
    [](const testing::TestParamInfo<LeftRecordCase>& info) { return info.param.name; });

}  // namespace
}  // namespace hushpane::e2e
