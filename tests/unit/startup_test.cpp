/*
 * Tests the program's entry point, Project1, from the check for a running copy to the closing of
 * the main window, and two helpers for the caption and error text. The fake platform and FakeHost
 * write to one shared log, so a test can compare the order of calls across both. A normal run
 * creates the window, loads the hook library, installs the hooks, reads the settings, shows the
 * window and runs the message loop; a failed start stops at the step that failed and shows one
 * box.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationTitle.h"
#include "app/Project1.h"
#include "platform/WindowMessages.h"
#include "tests/fakes/FakePlatform.h"

namespace hushpane {
namespace {

// The log prints this in decimal, so 0x5000 appears as 20480 in the expected calls.
constexpr WindowHandle kMainWindow = 0x5000;

// Plays the window framework: records what the entry point asks of it, and activates the
// window when it is first shown, as Windows does.
class FakeHost : public ApplicationHost {
  public:
    explicit FakeHost(fake::CallLog& log) : log_(log) {}
    // Null until CreateMainWindow() stores the form. ShowMainWindow() and RunMessageLoop() use it
    // unchecked, so the entry point has to create the window first.
    TForm1* form = nullptr;

    WindowHandle CreateMainWindow(TForm1& created) override {
        log_.Add("CreateMainWindow");
        form = &created;
        return kMainWindow;
    }
    // Both calls finish before this returns, so whatever they log lands between ShowMainWindow and
    // RunMessageLoop.
    void ShowMainWindow() override {
        log_.Add("ShowMainWindow");
        form->pages().WindowShown();  // the framework shows the selected page
        form->FormActivate();
    }
    // Closes the form and returns at once instead of waiting for messages, so Run() comes to an
    // end and the teardown follows in the log.
    void RunMessageLoop() override {
        log_.Add("RunMessageLoop");
        form->FormClose();
    }
    bool AskRunningCopyToShow() override {
        log_.Add("AskRunningCopyToShow");
        return runningCopyHasScreenCleared;
    }
    bool runningCopyHasScreenCleared = false;

  private:
    fake::CallLog& log_;
};

class StartupTest : public ::testing::Test {
  protected:
    // Declared first because host takes its log and form its platform.
    fake::FakePlatform fakes;
    FakeHost host{fakes.log};
    TForm1 form{fakes.platform};

    int Run() { return Project1(fakes.platform, host, form); }
};

TEST_F(StartupTest, NormalRunBindsFindsShowsMinimizesAndUnbindsInOrder) {
    // The first handle is expected as the taskbar and the second as the toolbar.
    fakes.trayArea.windows = {0x100, 0x103};

    EXPECT_EQ(Run(), 0);
    // The hooks are given the window's handle, so the window must exist before SetHook. At the end
    // the hooks are removed before FreeLibrary, since SetHook itself lives in that library.
    EXPECT_EQ(fakes.log.calls, (std::vector<std::string>{
                                   "CreateMainWindow",
                                   "LoadLibrary HushpaneEng.dll",
                                   "GetProcAddress SetHook",
                                   "SetHook 20480 1",
                                   "ReadIniString Dovavov file",
                                   "ReadIniString Dovavov web",
                                   "ShowMainWindow",
                                   "send 274 to 20480",
                                   "RunMessageLoop",
                                   "SetHook 0 0",
                                   "FreeLibrary",
                                   "WriteIniString Dovavov file=",
                                   "WriteIniString Dovavov web=",
                               }));
    // The log shows only the message number, 274 or WM_SYSCOMMAND, so the command it carries is
    // checked here.
    EXPECT_EQ(fakes.windows.sent.at(0).wParam, wm::kScMinimize);
    EXPECT_EQ(form.trayWindows().taskbar, 0x100u);
    EXPECT_EQ(form.trayWindows().toolbar, 0x103u);
    EXPECT_TRUE(fakes.boxes.shown.empty());
}

TEST_F(StartupTest, MissingTrayWindowsLeaveTheHandlesNull) {
    // The tray area is left empty. Not finding its windows is no fatal error, and the run still
    // ends with 0.
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(form.trayWindows().taskbar, kNoWindow);
    EXPECT_EQ(form.trayWindows().toolbar, kNoWindow);
}

struct FatalCase {
    const char* name;
    bool mutexExists;
    bool libraryPresent;
    bool exportPresent;
    bool hooksAllowed;
    int exitCode;
    const char* text;
    const char* caption;
    std::vector<std::string> calls;
};

TEST_F(StartupTest, FatalStartsShowTheirMessageAndEndWithTheirExitCode) {
    // Each row breaks one step, and its calls end there. Once the library is loaded, it is freed
    // before the box appears. A second instance ends with -1 before any window is created; the
    // other failures end with 1.
    const FatalCase cases[] = {
        {"second instance",
         true,
         true,
         true,
         true,
         -1,
         "程序已在运行中!",
         "Hushpane",
         {"AskRunningCopyToShow", "box 程序已在运行中!"}},
        {"no library",
         false,
         false,
         true,
         true,
         1,
         "加载链接库.dll错误！",
         "Hushpane",
         {"CreateMainWindow", "LoadLibrary HushpaneEng.dll", "box 加载链接库.dll错误！"}},
        {"no export",
         false,
         true,
         false,
         true,
         1,
         "函数入口没找到！",
         "Hushpane",
         {"CreateMainWindow", "LoadLibrary HushpaneEng.dll", "GetProcAddress SetHook",
          "FreeLibrary", "box 函数入口没找到！"}},
        {"hooks refused",
         false,
         true,
         true,
         false,
         1,
         "安装键盘鼠标钩子失败！",
         "Hushpane",
         {"CreateMainWindow", "LoadLibrary HushpaneEng.dll", "GetProcAddress SetHook",
          "SetHook 20480 1", "FreeLibrary", "box 安装键盘鼠标钩子失败！"}},
    };
    for (const FatalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's fakes would carry the log and boxes of one row into the next, so each row
        // builds its own.
        fake::FakePlatform local;
        local.kernel.mutexExists = c.mutexExists;
        local.hookLibrary.libraryPresent = c.libraryPresent;
        local.hookLibrary.exportPresent = c.exportPresent;
        local.hookLibrary.hooksAllowed = c.hooksAllowed;
        FakeHost localHost(local.log);
        TForm1 localForm(local.platform);
        EXPECT_EQ(Project1(local.platform, localHost, localForm), c.exitCode);
        EXPECT_EQ(local.log.calls, c.calls);
        // Must be an ASSERT, as the lines below read shown[0].
        ASSERT_EQ(local.boxes.shown.size(), 1u);
        EXPECT_EQ(local.boxes.shown[0].text, c.text);
        EXPECT_EQ(local.boxes.shown[0].caption, c.caption);
        EXPECT_FALSE(local.boxes.shown[0].error);
    }
}

TEST_F(StartupTest, ASecondStartWhileTheScreenIsClearedBringsItBackAndEndsWithoutABox) {
    fakes.kernel.mutexExists = true;
    host.runningCopyHasScreenCleared = true;
    EXPECT_EQ(Run(), -1);
    // Nothing follows the question to the running copy: no window, no library and no box, though
    // the exit code is the same -1 as for a second start that shows one.
    EXPECT_EQ(fakes.log.calls, std::vector<std::string>{"AskRunningCopyToShow"});
    EXPECT_TRUE(fakes.boxes.shown.empty()) << "its Esc would clear the screen again";
}

TEST(ApplicationTitleTest, DefaultCaptionIsTheFileNameUpToItsFirstDotWithTheRestLowered) {
    EXPECT_EQ(DefaultApplicationTitle("C:\\Tools\\Hushpane.exe"), "Hushpane");
    EXPECT_EQ(DefaultApplicationTitle("C:\\Tools\\HUSHPANE.EXE"), "Hushpane");
    // The dot in the folder name is ignored and the file name is cut at its first dot, leaving
    // hushPane. The first letter keeps its case and the rest is lowered, giving hushpane.
    EXPECT_EQ(DefaultApplicationTitle("C:\\My.Tools\\hushPane.v2.exe"), "hushpane");
    EXPECT_EQ(DefaultApplicationTitle("Hushpane"), "Hushpane");
}

TEST(ApplicationTitleTest, ErrorTextGetsAFullStopWhenItsLastByteSortsAfterIt) {
    // The last byte is compared with '.', 0x2E. Here 't' is greater and gets a full stop; '-'
    // (0x2D) and '!' (0x21) are smaller and '.' is equal, so they get none. The last byte of the
    // Chinese text is above 0x7F and must be compared as unsigned, or it would count as negative.
    // Empty text has no last byte and stays empty.
    EXPECT_EQ(ErrorBoxText("Cannot open file C:\\a\\Uenroll.dat"),
              "Cannot open file C:\\a\\Uenroll.dat.");
    EXPECT_EQ(ErrorBoxText("Done."), "Done.");
    EXPECT_EQ(ErrorBoxText("Ends in a dash -"), "Ends in a dash -");
    EXPECT_EQ(ErrorBoxText("Really!"), "Really!");
    EXPECT_EQ(ErrorBoxText("路径"), "路径.");
    EXPECT_EQ(ErrorBoxText(""), "");
}

}  // namespace
}  // namespace hushpane
