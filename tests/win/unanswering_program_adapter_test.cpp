// The adapters a press goes through when another program does not answer: nothing they do
// may wait for it, and what was asked of it still happens once it runs again.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shlobj.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "platform/ShellMessenger.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/Owners.h"
#include "platform/win32/Win32HiddenRecordFile.h"
#include "platform/win32/Win32Kernel.h"
#include "platform/win32/Win32WindowManager.h"
#include "platform/win32/Win32WindowMessages.h"

namespace hushpane {
namespace {

// A titled top-level window on a thread of its own that stops taking messages until told to
// go on, as a frozen program's window does; then it pumps until the window is gone.
class FrozenWindowThread {
  public:
    FrozenWindowThread() {
        thread_ = std::thread([this] {
            window_ = CreateWindowExA(0, "Static", "Frozen adapter test window",
                                      WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 30, 200, 100, nullptr,
                                      nullptr, nullptr, nullptr);
            SetEvent(created_.get());
            WaitForSingleObject(thaw_.get(), INFINITE);
            MSG msg;
            while (IsWindow(window_) && GetMessageA(&msg, nullptr, 0, 0) > 0) {
                DispatchMessageA(&msg);
            }
        });
        WaitForSingleObject(created_.get(), 10000);
    }
    ~FrozenWindowThread() {
        Thaw();
        PostMessageA(window_, WM_CLOSE, 0, 0);
        thread_.join();
    }
    FrozenWindowThread(const FrozenWindowThread&) = delete;
    FrozenWindowThread& operator=(const FrozenWindowThread&) = delete;

    HWND hwnd() const { return window_; }
    WindowHandle handle() const { return win32::FromHwnd(window_); }
    void Thaw() { SetEvent(thaw_.get()); }

  private:
    const win32::UniqueHandle created_{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    const win32::UniqueHandle thaw_{CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    HWND window_ = nullptr;
    std::thread thread_;
};

bool WaitUntilHidden(HWND window) {
    for (int i = 0; i < 200; ++i) {
        if (!IsWindowVisible(window)) return true;
        Sleep(25);
    }
    return false;
}

TEST(UnansweringProgramTest, AFrozenWindowIsHiddenOnceItsThreadRunsAgainWithoutAnyoneWaiting) {
    win32::Win32WindowManager windows;
    FrozenWindowThread frozen;
    ASSERT_NE(frozen.hwnd(), nullptr);

    // Returns although the window's thread takes nothing: had it waited, this test would hang.
    windows.ShowWindow(frozen.handle(), ShowCommand::Hide);
    EXPECT_TRUE(IsWindowVisible(frozen.hwnd())) << "changed before its thread ran";
    EXPECT_EQ(windows.GetWindowClassName(frozen.handle()), "Static");

    frozen.Thaw();
    EXPECT_TRUE(WaitUntilHidden(frozen.hwnd()));
}

TEST(UnansweringProgramTest, AWindowThatAnswersIsHiddenAtOnce) {
    win32::Win32WindowManager windows;
    FrozenWindowThread window;
    window.Thaw();
    windows.ShowWindow(window.handle(), ShowCommand::Hide);
    EXPECT_TRUE(WaitUntilHidden(window.hwnd()));
    EXPECT_EQ(windows.GetWindowClassName(kNoWindow), "");
}

TEST(ShellMessengerTest, AWindowThatAnswersGivesItsAnswerWithinTheLimit) {
    FrozenWindowThread window;
    window.Thaw();
    win32::Win32WindowMessages messages;
    ShellMessenger messenger(messages);
    const std::string title = "Frozen adapter test window";
    EXPECT_EQ(messenger.Ask(window.handle(), WM_GETTEXTLENGTH, 0, 0),
              static_cast<std::intptr_t>(title.size()));
    EXPECT_TRUE(messenger.shellAnswering());
}

TEST(ShellMessengerTest, AFrozenWindowIsAskedOnceAndWhatItIsToldArrivesOnceItRunsAgain) {
    FrozenWindowThread frozen;
    ASSERT_NE(frozen.hwnd(), nullptr);
    win32::Win32WindowMessages messages;
    ShellMessenger messenger(messages);
    EXPECT_EQ(messenger.Ask(frozen.handle(), WM_GETTEXTLENGTH, 0, 0), std::nullopt);
    EXPECT_FALSE(messenger.shellAnswering());
    // From now on nothing is sent, so nothing waits: the close goes into its queue.
    messenger.Tell(frozen.handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(frozen.hwnd()));

    frozen.Thaw();
    for (int i = 0; i < 200 && IsWindow(frozen.hwnd()); ++i) Sleep(25);
    EXPECT_FALSE(IsWindow(frozen.hwnd())) << "the posted close never arrived";
}

TEST(RunIdentityTest, TellsARunningProcessFromOneThatHasEndedEvenWhileItsHandleIsHeld) {
    win32::Win32Kernel kernel;
    EXPECT_EQ(kernel.CurrentProcessId(), GetCurrentProcessId());
    const std::optional<std::uint64_t> started = kernel.ProcessStartTime(GetCurrentProcessId());
    ASSERT_TRUE(started.has_value());
    EXPECT_EQ(kernel.ProcessStartTime(GetCurrentProcessId()), started) << "the same every time";

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION child{};
    wchar_t commandLine[] = L"cmd.exe /c exit 0";
    ASSERT_TRUE(CreateProcessW(nullptr, commandLine, nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                               nullptr, nullptr, &startup, &child));
    const win32::UniqueHandle childProcess(child.hProcess);
    const win32::UniqueHandle childThread(child.hThread);
    ASSERT_EQ(WaitForSingleObject(child.hProcess, 30000), WAIT_OBJECT_0);
    EXPECT_EQ(kernel.ProcessStartTime(child.dwProcessId), std::nullopt);
}

TEST(HiddenRecordFileTest, ReplacesTheWholeRecordAndRemovesIt) {
    win32::Win32HiddenRecordFile file;
    file.Remove();
    EXPECT_EQ(file.Read(), std::nullopt);
    ASSERT_TRUE(file.Replace("Hushpane hidden 1\nrun 1 2\nend\n"));
    EXPECT_EQ(file.Read(), "Hushpane hidden 1\nrun 1 2\nend\n");
    ASSERT_TRUE(file.Replace("short"));
    EXPECT_EQ(file.Read(), "short") << "replaced, not written over";
    file.Remove();
    EXPECT_EQ(file.Read(), std::nullopt);
}

// The record's folder in the user's profile, as the program names it.
std::filesystem::path RecordFolder() {
    wchar_t localAppData[MAX_PATH] = {};
    EXPECT_TRUE(SUCCEEDED(
        SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, localAppData)));
    return std::filesystem::path(localAppData) / L"Hushpane";
}

TEST(HiddenRecordFileTest, ItsFolderIsMadeForEachRecordAndGoesWithTheLastOne) {
    const std::filesystem::path folder = RecordFolder();
    win32::Win32HiddenRecordFile file;
    file.Remove();
    EXPECT_EQ(file.Read(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(folder)) << "reading made the folder";

    // Twice through, as two hides of one run: the second record needs the folder again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(file.Replace("record")) << "round " << round;
        EXPECT_TRUE(std::filesystem::exists(folder / L"hidden.txt"));
        file.Remove();
        EXPECT_FALSE(std::filesystem::exists(folder)) << "round " << round;
    }

    // Something else in the folder is not ours to take, nor is the folder then.
    ASSERT_TRUE(file.Replace("record"));
    const std::filesystem::path other = folder / L"other.txt";
    { std::ofstream(other) << "someone else's"; }
    file.Remove();
    EXPECT_TRUE(std::filesystem::exists(other));
    EXPECT_FALSE(std::filesystem::exists(folder / L"hidden.txt"));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace hushpane
