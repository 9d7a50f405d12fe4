// The notification area's adapter against real comctl32 toolbars. This process stands in for
// the shell: the toolbar runs on a thread of its own, as the shell's does, and the buffer the
// adapter reserves "in the shell" is in this process, where the test can look at it.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "hiding/ClearedScreens.h"
#include "hiding/TrayHider.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/Win32MessageBoxes.h"
#include "platform/win32/Win32NotificationArea.h"
#include "platform/win32/Win32WindowManager.h"
#include "tests/fakes/FakeBackgroundWorker.h"
#include "tests/fakes/FakeTime.h"

namespace hushpane {
namespace {

constexpr UINT kChineseCodePage = 936;
// The first 64 KB of every Windows process are never mapped.
constexpr INT_PTR kNeverMapped = 0x10;
constexpr DWORD kWaitMs = 10000;
constexpr wchar_t kTestTaskbarClass[] = L"HushpaneTestTaskbar";
constexpr wchar_t kShellProperty[] = L"HushpaneTestShell";
// Handled on the shell's thread: marks the end of what was queued before it, answers
// TB_ISBUTTONHIDDEN for the test without it counting as a request, and holds the queue.
constexpr UINT kIdleMarker = WM_APP;
constexpr UINT kIsHiddenQuery = WM_APP + 1;
constexpr UINT kHoldQueue = WM_APP + 2;

struct ToolbarButton {
    int command;
    std::wstring text;
    bool hidden = false;
};

// One request a window of the shell received, and whether a caller waited for its answer
// (sent) or it came through the queue (posted).
struct Received {
    UINT message;
    WPARAM wParam;
    bool sent;

    bool operator==(const Received&) const = default;
};

bool IsToolbarRequest(UINT message) {
    return message == TB_BUTTONCOUNT || message == TB_GETBUTTON || message == TB_ISBUTTONHIDDEN ||
           message == TB_HIDEBUTTON;
}

// What a test can have the shell do wrong.
struct ShellFaults {
    // How many toolbar requests the shell answers before its thread stops until Thaw; never
    // when negative.
    int answeredBeforeFreezing = -1;
    // The index for which TB_GETBUTTON copies nothing and answers 0.
    int getButtonFailsAt = -1;
    // The button whose record points its text at memory that is not there.
    int textUnmappedFor = 0;
    // The index whose TB_GETBUTTON stops the shell's thread until Thaw, the first `stalls` times
    // it is asked for; the record is written once the thread runs again.
    int getButtonStallsAt = -1;
    int stalls = 0;
};

// A taskbar window with a real comctl32 toolbar in it, on a thread of their own. The toolbar's
// requests and the taskbar's layouts are recorded.
class TestShell {
  public:
    explicit TestShell(std::vector<ToolbarButton> buttons, ShellFaults faults = {})
        : buttons_(std::move(buttons)), faults_(faults) {
        thread_ = std::thread([this] { Run(); });
        WaitForSingleObject(created_, kWaitMs);
    }
    ~TestShell() {
        Thaw();
        PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
        thread_.join();
        CloseHandle(created_);
        CloseHandle(thaw_);
        CloseHandle(idle_);
    }
    TestShell(const TestShell&) = delete;
    TestShell& operator=(const TestShell&) = delete;

    NotificationAreaWindows windows() const {
        return {win32::FromHwnd(taskbar_), win32::FromHwnd(toolbar_)};
    }
    // Lets the thread go on from one stop.
    void Thaw() { SetEvent(thaw_); }
    // From now until Thaw the shell's thread answers what is sent to it but leaves what is
    // posted to it in its queue, as a thread does that waits on a call of its own.
    void HoldQueueUntilThaw() { PostMessageW(taskbar_, kHoldQueue, 0, 0); }
    // True once the shell's thread has dealt with everything sent or posted to it before.
    bool WaitUntilIdle() {
        ResetEvent(idle_);
        PostMessageW(taskbar_, kIdleMarker, 0, 0);
        return WaitForSingleObject(idle_, kWaitMs) == WAIT_OBJECT_0;
    }
    bool IsHidden(int command) const {
        return SendMessageW(taskbar_, kIsHiddenQuery, static_cast<WPARAM>(command), 0) != 0;
    }
    std::vector<Received> ToolbarRequests() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return toolbarRequests_;
    }
    std::vector<Received> TaskbarLayouts() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return taskbarLayouts_;
    }
    // The lParam of every TB_GETBUTTON: the buffer the adapter reserved.
    std::vector<LPARAM> RecordBuffers() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return recordBuffers_;
    }

  private:
    void Run() {
        threadId_ = GetCurrentThreadId();
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSW taskbarClass{};
        taskbarClass.lpfnWndProc = TaskbarProc;
        taskbarClass.lpszClassName = kTestTaskbarClass;
        RegisterClassW(&taskbarClass);
        taskbar_ = CreateWindowExW(0, kTestTaskbarClass, L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 60,
                                   nullptr, nullptr, nullptr, nullptr);
        SetPropW(taskbar_, kShellProperty, this);
        toolbar_ = CreateWindowExW(0, TOOLBARCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0,
                                   taskbar_, nullptr, nullptr, nullptr);
        SendMessageW(toolbar_, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        std::vector<TBBUTTON> records;
        for (const ToolbarButton& button : buttons_) {
            TBBUTTON record{};
            record.iBitmap = I_IMAGENONE;
            record.idCommand = button.command;
            record.fsState = TBSTATE_ENABLED | (button.hidden ? TBSTATE_HIDDEN : 0);
            record.iString = reinterpret_cast<INT_PTR>(button.text.c_str());
            records.push_back(record);
        }
        SendMessageW(toolbar_, TB_ADDBUTTONSW, records.size(),
                     reinterpret_cast<LPARAM>(records.data()));
        SetPropW(toolbar_, kShellProperty, this);
        toolbarProc_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(toolbar_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ToolbarProc)));
        SetEvent(created_);
        MSG msg;
        while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
        DestroyWindow(taskbar_);
    }

    static TestShell* ShellOf(HWND window) {
        return static_cast<TestShell*>(GetPropW(window, kShellProperty));
    }

    static LRESULT CALLBACK ToolbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        TestShell* shell = ShellOf(window);
        if (IsToolbarRequest(message)) return shell->Request(message, wParam, lParam);
        return CallWindowProcW(shell->toolbarProc_, window, message, wParam, lParam);
    }

    static LRESULT CALLBACK TaskbarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        TestShell* shell = ShellOf(window);
        if (!shell) return DefWindowProcW(window, message, wParam, lParam);
        switch (message) {
            case kIdleMarker:
                SetEvent(shell->idle_);
                return 0;
            case kIsHiddenQuery:
                return CallWindowProcW(shell->toolbarProc_, shell->toolbar_, TB_ISBUTTONHIDDEN,
                                       wParam, 0);
            case kHoldQueue:
                shell->TakeOnlySentMessagesUntilThaw();
                return 0;
            case WM_SIZE:
                // The system's own layouts carry the window's size; ours carry none.
                if (lParam == 0) {
                    const std::lock_guard<std::mutex> lock(shell->mutex_);
                    shell->taskbarLayouts_.push_back({message, wParam, InSendMessage() != FALSE});
                }
                return 0;
            default:
                return DefWindowProcW(window, message, wParam, lParam);
        }
    }

    void TakeOnlySentMessagesUntilThaw() {
        while (MsgWaitForMultipleObjects(1, &thaw_, FALSE, INFINITE, QS_SENDMESSAGE) !=
               WAIT_OBJECT_0) {
            MSG msg;
            PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
    }

    LRESULT Request(UINT message, WPARAM wParam, LPARAM lParam) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            toolbarRequests_.push_back({message, wParam, InSendMessage() != FALSE});
            if (message == TB_GETBUTTON) recordBuffers_.push_back(lParam);
        }
        if (requestsSeen_++ == faults_.answeredBeforeFreezing) WaitForSingleObject(thaw_, INFINITE);
        if (message == TB_GETBUTTON && static_cast<int>(wParam) == faults_.getButtonStallsAt &&
            faults_.stalls > 0) {
            --faults_.stalls;
            WaitForSingleObject(thaw_, INFINITE);
        }
        if (message == TB_GETBUTTON && static_cast<int>(wParam) == faults_.getButtonFailsAt) {
            return 0;
        }
        const LRESULT answer = CallWindowProcW(toolbarProc_, toolbar_, message, wParam, lParam);
        if (message == TB_GETBUTTON && answer != 0) {
            auto* record = reinterpret_cast<TBBUTTON*>(lParam);
            if (record->idCommand == faults_.textUnmappedFor) record->iString = kNeverMapped;
        }
        return answer;
    }

    std::vector<ToolbarButton> buttons_;
    ShellFaults faults_;
    HANDLE created_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    // Each Thaw lets one stop go.
    HANDLE thaw_ = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    HANDLE idle_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    DWORD threadId_ = 0;
    HWND taskbar_ = nullptr;
    HWND toolbar_ = nullptr;
    WNDPROC toolbarProc_ = nullptr;
    int requestsSeen_ = 0;
    std::mutex mutex_;
    std::vector<Received> toolbarRequests_;
    std::vector<Received> taskbarLayouts_;
    std::vector<LPARAM> recordBuffers_;
    std::thread thread_;
};

DWORD MemoryState(LPARAM address) {
    MEMORY_BASIC_INFORMATION info{};
    VirtualQuery(reinterpret_cast<void*>(address), &info, sizeof(info));
    return info.State;
}

Received Sent(UINT message, WPARAM wParam = 0) {
    return {message, wParam, true};
}
Received Posted(UINT message, WPARAM wParam = 0) {
    return {message, wParam, false};
}
WPARAM Command(int command) {
    return static_cast<WPARAM>(static_cast<INT_PTR>(command));
}

std::vector<TrayButton> ListButtons(win32::Win32NotificationArea& area, const TestShell& shell) {
    return area.BeginPass(shell.windows())->ListButtons();
}

// The real notification area, whose windows are the test shell's.
class TestShellArea : public NotificationArea {
  public:
    TestShellArea(win32::Win32NotificationArea& area, const TestShell& shell)
        : area_(area), windows_(shell.windows()) {}

    NotificationAreaWindows FindWindows() override { return windows_; }
    WindowHandle FindChevron(WindowHandle taskbar) override { return area_.FindChevron(taskbar); }
    std::unique_ptr<NotificationAreaPass> BeginPass(
        const NotificationAreaWindows& windows) override {
        return area_.BeginPass(windows);
    }

  private:
    win32::Win32NotificationArea& area_;
    NotificationAreaWindows windows_;
};

// The hider over a test shell, through the real adapters, one press after another.
struct RealTrayPass {
    RealTrayPass(const TestShell& shell, win32::Win32NotificationArea& area)
        : shellArea(area, shell),
          hider(windows, shellArea, boxes, worker, tickers, screens, "Hushpane", [] {}) {
        hider.FindTrayWindows();
    }

    void Hide() { hider.HideTrayButtons(screens.Clear()); }
    void Show() { hider.ShowTrayButtons(*screens.StartShow()); }
    std::vector<std::int32_t> HiddenButtons() const { return screens.All().back().trayButtons; }

    win32::Win32WindowManager windows;
    win32::Win32MessageBoxes boxes;
    TestShellArea shellArea;
    // The passes run here, in turn, as the worker thread would run them.
    fake::FakeBackgroundWorker worker;
    fake::FakeTickers tickers;
    ClearedScreens screens;
    TrayHider hider;
};

TEST(Win32NotificationAreaTest, HidesAndShowsTheButtonsOfARealToolbarThroughTheHider) {
    if (GetACP() != kChineseCodePage) GTEST_SKIP() << "needs the Chinese ANSI code page";
    TestShell shell({
        {1, L"音量"},
        {2, L"本地连接 2"},
        {3, L"网络"},
        {-5, L"QQ"},
        {6, L"本地", true},
    });
    win32::Win32NotificationArea area;
    RealTrayPass pass(shell, area);

    pass.Hide();
    EXPECT_EQ(pass.HiddenButtons(), (std::vector<std::int32_t>{3, -5}));
    EXPECT_FALSE(shell.IsHidden(1));
    EXPECT_FALSE(shell.IsHidden(2));
    EXPECT_TRUE(shell.IsHidden(3));
    EXPECT_TRUE(shell.IsHidden(-5));

    pass.Show();
    EXPECT_FALSE(shell.IsHidden(3));
    EXPECT_FALSE(shell.IsHidden(-5));
    EXPECT_TRUE(shell.IsHidden(6));
}

TEST(Win32NotificationAreaTest, ListsEachButtonThroughOneBufferThatGoesWithThePass) {
    TestShell shell({{1, L"QQ"}, {-5, L"Mail", true}, {INT32_MAX, L""}});
    win32::Win32NotificationArea area;

    EXPECT_EQ(
        ListButtons(area, shell),
        (std::vector<TrayButton>{{1, "QQ", false}, {-5, "Mail", true}, {INT32_MAX, "", false}}));
    EXPECT_EQ(shell.ToolbarRequests(),
              (std::vector<Received>{Sent(TB_BUTTONCOUNT), Sent(TB_GETBUTTON, 0),
                                     Sent(TB_ISBUTTONHIDDEN, Command(1)), Sent(TB_GETBUTTON, 1),
                                     Sent(TB_ISBUTTONHIDDEN, Command(-5)), Sent(TB_GETBUTTON, 2),
                                     Sent(TB_ISBUTTONHIDDEN, Command(INT32_MAX))}));
    const std::vector<LPARAM> buffers = shell.RecordBuffers();
    ASSERT_EQ(buffers.size(), 3u);
    EXPECT_EQ(buffers[1], buffers[0]) << "one buffer per pass";
    EXPECT_EQ(buffers[2], buffers[0]) << "one buffer per pass";
    EXPECT_EQ(MemoryState(buffers[0]), static_cast<DWORD>(MEM_FREE));
}

TEST(Win32NotificationAreaTest, PassesOverButtonsItCannotReadAndListsThoseWithUnreadableTexts) {
    TestShell shell({{1, L"QQ"}, {2, L"QQ"}, {3, L"Volume"}, {4, L"QQ"}},
                    {.getButtonFailsAt = 1, .textUnmappedFor = 3});
    win32::Win32NotificationArea area;
    EXPECT_EQ(ListButtons(area, shell),
              (std::vector<TrayButton>{{1, "QQ", false}, {3, "", false}, {4, "QQ", false}}));
}

TEST(Win32NotificationAreaTest, HidesAndShowsButtonsAndHasTheTaskbarLayTheAreaOut) {
    TestShell shell({{1, L"QQ"}, {2, L"Mail", true}});
    win32::Win32NotificationArea area;
    {
        const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(shell.windows());
        pass->SetButtonHidden(1, true);
        pass->SetButtonHidden(2, false);
        EXPECT_EQ(pass->IsButtonHidden(1), true);
        EXPECT_EQ(pass->IsButtonHidden(2), false);
        pass->RelayOut();
    }
    EXPECT_TRUE(shell.IsHidden(1));
    EXPECT_FALSE(shell.IsHidden(2));
    ASSERT_TRUE(shell.WaitUntilIdle());
    EXPECT_EQ(shell.TaskbarLayouts(), (std::vector<Received>{Sent(WM_SIZE, SIZE_RESTORED),
                                                             Posted(WM_SIZE, SIZE_RESTORED)}));
}

TEST(Win32NotificationAreaTest, TheLastPressHasTheLastWordThoughTheShellGetsToItsQueueLate) {
    TestShell shell({{1, L"QQ"}, {2, L"Mail"}});
    win32::Win32NotificationArea area;
    RealTrayPass pass(shell, area);
    pass.Hide();
    ASSERT_TRUE(shell.WaitUntilIdle());

    shell.HoldQueueUntilThaw();
    pass.Show();
    pass.Hide();
    EXPECT_EQ(pass.HiddenButtons(), (std::vector<std::int32_t>{1, 2}));
    shell.Thaw();
    ASSERT_TRUE(shell.WaitUntilIdle());
    EXPECT_TRUE(shell.IsHidden(1)) << "the show's posted copy came last";
    EXPECT_TRUE(shell.IsHidden(2)) << "the show's posted copy came last";
}

struct HungShellCase {
    const char* name;
    int answered;
    std::vector<TrayButton> listed;
    bool bufferLeftToTheShell;
};

TEST(Win32NotificationAreaTest, AShellThatStopsAnsweringIsAskedNothingMoreAndGetsTheRestPosted) {
    const HungShellCase cases[] = {
        {"hung from the start", 0, {}, false},
        // Count, then button 1: get, is-hidden; button 2's record never comes.
        {"hung while copying a record", 3, {{1, "QQ", false}}, true},
        // Button 3 is listed as one the shell would not say is shown.
        {"hung before the hiding",
         6,
         {{1, "QQ", false}, {2, "Mail", false}, {3, "Volume", true}},
         false},
    };
    for (const HungShellCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestShell shell({{1, L"QQ"}, {2, L"Mail"}, {3, L"Volume"}},
                        {.answeredBeforeFreezing = c.answered});
        win32::Win32NotificationArea area;
        std::vector<WPARAM> hidden;
        {
            const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(shell.windows());
            EXPECT_EQ(pass->ListButtons(), c.listed);
            for (const TrayButton& button : c.listed) {
                if (button.hidden) continue;
                pass->SetButtonHidden(button.command, true);
                hidden.push_back(Command(button.command));
            }
            pass->RelayOut();
        }
        const std::vector<LPARAM> buffers = shell.RecordBuffers();
        if (!buffers.empty()) {
            // The shell may still write the record it owes into the buffer.
            EXPECT_EQ(MemoryState(buffers[0]),
                      static_cast<DWORD>(c.bufferLeftToTheShell ? MEM_COMMIT : MEM_FREE));
        }

        shell.Thaw();
        ASSERT_TRUE(shell.WaitUntilIdle());
        // The request that ran out of time was the last one sent; the rest came through the
        // queue once the shell ran again.
        const std::vector<Received> requests = shell.ToolbarRequests();
        ASSERT_EQ(requests.size(), static_cast<std::size_t>(c.answered) + 1 + hidden.size());
        for (int i = 0; i <= c.answered; ++i) EXPECT_TRUE(requests[i].sent) << i;
        for (std::size_t i = 0; i < hidden.size(); ++i) {
            EXPECT_EQ(requests[c.answered + 1 + i], Posted(TB_HIDEBUTTON, hidden[i]));
        }
        EXPECT_EQ(shell.TaskbarLayouts(), (std::vector<Received>{Posted(WM_SIZE, SIZE_RESTORED)}));
        for (const TrayButton& button : c.listed) {
            EXPECT_EQ(shell.IsHidden(button.command), !button.hidden) << button.command;
        }
        if (c.bufferLeftToTheShell) {
            VirtualFree(reinterpret_cast<void*>(buffers[0]), 0, MEM_RELEASE);
        }
    }
}

TEST(Win32NotificationAreaTest, AStallingShellIsLeftOneBufferThatLaterListingsReuse) {
    TestShell shell({{1, L"QQ"}, {2, L"Mail"}}, {.getButtonStallsAt = 1, .stalls = 2});
    win32::Win32NotificationArea area;
    for (int stall = 0; stall < 2; ++stall) {
        EXPECT_EQ(ListButtons(area, shell), (std::vector<TrayButton>{{1, "QQ", false}}));
        // The record owed is written into the buffer now, after its listing has gone.
        shell.Thaw();
        ASSERT_TRUE(shell.WaitUntilIdle());
    }
    EXPECT_EQ(ListButtons(area, shell),
              (std::vector<TrayButton>{{1, "QQ", false}, {2, "Mail", false}}));

    const std::vector<LPARAM> buffers = shell.RecordBuffers();
    ASSERT_EQ(buffers.size(), 6u);
    for (const LPARAM buffer : buffers) EXPECT_EQ(buffer, buffers[0]);
    // Still the shell's: it is kept for the listings to come.
    EXPECT_EQ(MemoryState(buffers[0]), static_cast<DWORD>(MEM_COMMIT));
    VirtualFree(reinterpret_cast<void*>(buffers[0]), 0, MEM_RELEASE);
}

TEST(Win32NotificationAreaTest, ANoticeWhoseAnswerRanOutOfTimeIsPostedAsWell) {
    TestShell shell({{1, L"QQ", true}}, {.answeredBeforeFreezing = 0});
    win32::Win32NotificationArea area;
    {
        const std::unique_ptr<NotificationAreaPass> pass = area.BeginPass(shell.windows());
        pass->SetButtonHidden(1, false);
        EXPECT_EQ(pass->IsButtonHidden(1), std::nullopt) << "asked of a shell known to be hung";
        pass->RelayOut();
    }
    shell.Thaw();
    ASSERT_TRUE(shell.WaitUntilIdle());
    EXPECT_EQ(shell.ToolbarRequests(), (std::vector<Received>{Sent(TB_HIDEBUTTON, Command(1)),
                                                              Posted(TB_HIDEBUTTON, Command(1))}));
    EXPECT_EQ(shell.TaskbarLayouts(), (std::vector<Received>{Posted(WM_SIZE, SIZE_RESTORED)}));
    EXPECT_FALSE(shell.IsHidden(1));
}

TEST(Win32NotificationAreaTest, A32BitProgramListsNothingOfA64BitShell) {
    if (!win32::kSelfIs64Bit) GTEST_SKIP() << "needs a 64-bit process to stand in for the shell";
    TestShell shell({{1, L"QQ"}, {2, L"Mail"}});
    win32::Win32NotificationArea area(&OpenProcess, /*selfIs64Bit=*/false);
    EXPECT_TRUE(ListButtons(area, shell).empty());
    EXPECT_TRUE(shell.ToolbarRequests().empty()) << "a record was asked for at a cut-off address";
}

// Opens processes as XP and Server 2003 do, which refuse the limited query right they do not
// know, and keeps the rights it was asked for.
std::vector<DWORD> olderSystemRequests;
HANDLE WINAPI OpenProcessAsOlderSystems(DWORD access, BOOL inheritHandle, DWORD processId) {
    olderSystemRequests.push_back(access);
    if (access & PROCESS_QUERY_LIMITED_INFORMATION) {
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return OpenProcess(access, inheritHandle, processId);
}

TEST(Win32NotificationAreaTest, EmptiesTheToolbarWithTheFullQueryRightWhereTheLimitedOneIsRefused) {
    olderSystemRequests.clear();
    TestShell shell({{1, L"QQ"}, {-2, L"Mail"}});
    win32::Win32NotificationArea area(&OpenProcessAsOlderSystems);
    RealTrayPass pass(shell, area);

    pass.Hide();
    constexpr DWORD kMemoryRights = PROCESS_VM_OPERATION | PROCESS_VM_READ;
    EXPECT_EQ(olderSystemRequests,
              (std::vector<DWORD>{kMemoryRights | PROCESS_QUERY_LIMITED_INFORMATION,
                                  kMemoryRights | PROCESS_QUERY_INFORMATION}));
    EXPECT_EQ(pass.HiddenButtons(), (std::vector<std::int32_t>{1, -2}));
    EXPECT_TRUE(shell.IsHidden(1));
    EXPECT_TRUE(shell.IsHidden(-2));

    pass.Show();
    EXPECT_FALSE(shell.IsHidden(1));
    EXPECT_FALSE(shell.IsHidden(-2));
}

HANDLE WINAPI RefuseToOpen(DWORD, BOOL, DWORD) {
    SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}
HANDLE WINAPI OpenWithoutTheRightToReserve(DWORD access, BOOL inheritHandle, DWORD processId) {
    return OpenProcess(access & ~PROCESS_VM_OPERATION, inheritHandle, processId);
}

TEST(Win32NotificationAreaTest, AShellItCannotWorkInIsAskedNothing) {
    const std::pair<const char*, win32::ProcessOpener> cases[] = {
        {"process cannot be opened", &RefuseToOpen},
        {"no buffer in the process", &OpenWithoutTheRightToReserve},
    };
    for (const auto& [name, opener] : cases) {
        SCOPED_TRACE(name);
        TestShell shell({{1, L"QQ"}});
        win32::Win32NotificationArea area(opener);
        EXPECT_TRUE(ListButtons(area, shell).empty());
        EXPECT_TRUE(shell.ToolbarRequests().empty());
    }
}

// A window of the class named, registered here unless the system or comctl32 has it.
class ClassWindow {
  public:
    ClassWindow(const wchar_t* className, HWND parent) {
        WNDCLASSW windowClass{};
        if (!GetClassInfoW(nullptr, className, &windowClass)) {
            windowClass.lpfnWndProc = DefWindowProcW;
            windowClass.lpszClassName = className;
            RegisterClassW(&windowClass);
        }
        window_ = CreateWindowExW(0, className, L"", parent ? WS_CHILD : WS_POPUP, 0, 0, 10, 10,
                                  parent, nullptr, nullptr, nullptr);
    }
    ~ClassWindow() { DestroyWindow(window_); }
    ClassWindow(const ClassWindow&) = delete;
    ClassWindow& operator=(const ClassWindow&) = delete;
    HWND hwnd() const { return window_; }
    WindowHandle handle() const { return win32::FromHwnd(window_); }

  private:
    HWND window_;
};

TEST(Win32NotificationAreaTest, FindsTheTaskbarsToolbarAndChevronByClass) {
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    win32::Win32NotificationArea area;
    ClassWindow taskbar(L"Shell_TrayWnd", nullptr);
    if (FindWindowW(L"Shell_TrayWnd", nullptr) != taskbar.hwnd()) {
        GTEST_SKIP() << "another taskbar is found first";
    }
    // Another program's windows of the same classes, on the desktop itself.
    const ClassWindow otherToolbar(L"ToolbarWindow32", nullptr);
    const ClassWindow otherButton(L"Button", nullptr);
    EXPECT_EQ(area.FindWindows(), (NotificationAreaWindows{taskbar.handle(), kNoWindow}))
        << "a taskbar without the classic notification area";
    EXPECT_EQ(area.FindChevron(taskbar.handle()), kNoWindow);

    ClassWindow notify(L"TrayNotifyWnd", taskbar.hwnd());
    EXPECT_EQ(area.FindWindows(), (NotificationAreaWindows{taskbar.handle(), kNoWindow}))
        << "a notification window without its pager";
    ClassWindow pager(L"SysPager", notify.hwnd());
    ClassWindow toolbar(L"ToolbarWindow32", pager.hwnd());
    auto chevron = std::make_unique<ClassWindow>(L"Button", notify.hwnd());
    EXPECT_EQ(area.FindWindows(), (NotificationAreaWindows{taskbar.handle(), toolbar.handle()}));
    EXPECT_EQ(area.FindChevron(taskbar.handle()), chevron->handle());
    chevron.reset();
    EXPECT_EQ(area.FindChevron(taskbar.handle()), kNoWindow);
    EXPECT_EQ(area.FindChevron(kNoWindow), kNoWindow);
}

}  // namespace
}  // namespace hushpane
