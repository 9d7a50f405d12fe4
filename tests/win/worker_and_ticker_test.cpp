#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"
#include "platform/win32/Win32BackgroundWorker.h"
#include "platform/win32/Win32Ticker.h"

namespace hushpane {
namespace {

// Sent to a WorkGivingWindow by another thread.
constexpr UINT kGiveWork = WM_APP + 9;
// Far longer than any wait of these tests takes, so only a hang reaches it.
constexpr std::uint32_t kFinishLimitMs = 10000;
// How long a work a test holds waits at most to be let go: longer than Finish is given, so a
// Finish that never lets it go runs out of time first.
constexpr DWORD kHoldLimitMs = 2 * kFinishLimitMs;

// Takes this thread's messages until done says so, for at most ten seconds.
template <typename Done>
bool PumpUntil(Done done) {
    const DWORD start = GetTickCount();
    while (!done()) {
        if (GetTickCount() - start > 10000) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    }
    return true;
}

// A window of this thread whose handler gives the worker more work, as the main window's does
// when the shell sends it "TaskbarCreated".
class WorkGivingWindow : public win32::MessageWindow {
  public:
    explicit WorkGivingWindow(std::function<void()> give) : give_(std::move(give)) {
        Create({L"HushpaneWorkGivingTest", GetModuleHandleW(nullptr), COLOR_WINDOW}, L"",
               {0, 0, 0, 0, 0, 0, HWND_MESSAGE});
    }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kGiveWork) return MessageWindow::HandleMessage(message, wParam, lParam);
        give_();
        return 0;
    }

    std::function<void()> give_;
};

TEST(Win32BackgroundWorkerTest, WorksOffThisThreadInTurnAndBringsEachDoneBackHere) {
    win32::Win32BackgroundWorker worker;
    const DWORD self = GetCurrentThreadId();
    std::vector<int> worked;
    std::vector<int> done;
    std::vector<DWORD> workThreads;
    std::vector<DWORD> doneThreads;
    for (int i = 0; i < 5; ++i) {
        worker.Run(
            [&, i] {
                // The first holds the thread a while, so the others queue up behind it.
                if (i == 0) Sleep(200);
                worked.push_back(i);
                workThreads.push_back(GetCurrentThreadId());
            },
            [&, i] {
                done.push_back(i);
                doneThreads.push_back(GetCurrentThreadId());
            });
    }
    EXPECT_TRUE(done.empty()) << "the dones wait for this thread's loop";
    ASSERT_TRUE(PumpUntil([&] { return done.size() == 5; }));
    EXPECT_EQ(worked, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(done, (std::vector<int>{0, 1, 2, 3, 4}));
    for (const DWORD thread : workThreads) EXPECT_NE(thread, self);
    for (const DWORD thread : doneThreads) EXPECT_EQ(thread, self);
}

TEST(Win32BackgroundWorkerTest, FinishWaitsForTheWorkAndRunsTheDonesStillDue) {
    win32::Win32BackgroundWorker worker;
    bool done = false;
    bool followUpDone = false;
    // A done that gives more work, as a listing of the notification area leads to the hiding.
    worker.Run([] { Sleep(300); },
               [&] {
                   done = true;
                   worker.Run([] { Sleep(100); }, [&] { followUpDone = true; });
               });
    EXPECT_TRUE(worker.Finish(kFinishLimitMs));
    EXPECT_TRUE(done);
    EXPECT_TRUE(followUpDone);
}

TEST(Win32BackgroundWorkerTest, FinishWaitsForWorkGivenByAMessageAnotherThreadSendsMeanwhile) {
    const win32::UniqueHandle given(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(given);
    const HANDLE givenEvent = given.get();
    win32::Win32BackgroundWorker worker;
    bool givenDone = false;
    WorkGivingWindow window([&] {
        worker.Run([] { Sleep(100); }, [&] { givenDone = true; });
        SetEvent(givenEvent);
    });
    ASSERT_NE(window.Window(), nullptr);
    // The first work lasts until the message has been handled, so Finish is still waiting then,
    // and runs out of time if it never handles it.
    worker.Run([givenEvent] { WaitForSingleObject(givenEvent, kHoldLimitMs); }, [] {});
    const HWND target = window.Window();
    std::atomic<bool> sent = false;
    // This thread takes no message before Finish, so the message can only be handled in there.
    std::thread sender([&] {
        SendMessageW(target, kGiveWork, 0, 0);
        sent = true;
    });
    EXPECT_TRUE(worker.Finish(kFinishLimitMs));
    EXPECT_TRUE(givenDone);
    // Whatever Finish did, the sender is let go before it is joined.
    PumpUntil([&] { return sent.load(); });
    sender.join();
}

TEST(Win32BackgroundWorkerTest, FinishGivesUpAtItsLimitAndTheWorkerGoesOnAfterwards) {
    const win32::UniqueHandle release(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    ASSERT_TRUE(release);
    const HANDLE releaseEvent = release.get();
    win32::Win32BackgroundWorker worker;
    std::vector<int> done;
    worker.Run([releaseEvent] { WaitForSingleObject(releaseEvent, kHoldLimitMs); },
               [&] { done.push_back(1); });
    EXPECT_FALSE(worker.Finish(300));
    EXPECT_TRUE(done.empty());

    // As when the close could not save and the program goes on: work is still taken, and the
    // dones come from the loop.
    worker.Run([] {}, [&] { done.push_back(2); });
    SetEvent(releaseEvent);
    ASSERT_TRUE(PumpUntil([&] { return done.size() == 2; }));
    EXPECT_EQ(done, (std::vector<int>{1, 2}));
    EXPECT_TRUE(worker.Finish(0)) << "nothing is left to wait for";
}

TEST(Win32BackgroundWorkerTest, GoingLetsTheWorkEndAndFreesUnrunTheDonesAndAnyWorkGivenMeanwhile) {
    // Every job's work and done hold a copy: once all are freed, only this one is left.
    const auto held = std::make_shared<int>(0);
    bool workEnded = false;
    bool done = false;
    bool given = false;
    bool laterWorkRan = false;
    bool laterDone = false;
    win32::Win32BackgroundWorker* going = nullptr;
    WorkGivingWindow window([&] {
        given = true;
        going->Run([&, held] { laterWorkRan = true; }, [&, held] { laterDone = true; });
    });
    ASSERT_NE(window.Window(), nullptr);
    const HWND target = window.Window();
    {
        win32::Win32BackgroundWorker worker;
        going = &worker;
        worker.Run(
            [&, held, target] {
                // Does not wait for the handler: this thread takes no message until the worker
                // goes, and so handles it while the worker goes.
                SendNotifyMessageW(target, kGiveWork, 0, 0);
                workEnded = true;
            },
            [&, held] { done = true; });
    }
    EXPECT_TRUE(workEnded);
    EXPECT_FALSE(done);
    EXPECT_TRUE(given);
    EXPECT_FALSE(laterWorkRan);
    EXPECT_FALSE(laterDone);
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Win32TickerTest, TicksThroughTheMessageLoopUntilStopped) {
    win32::Win32Ticker ticker;
    int ticks = 0;
    ticker.Start(20, [&] { ++ticks; });
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }));
    ticker.Stop();
    const int stoppedAt = ticks;
    const DWORD start = GetTickCount();
    PumpUntil([&] { return GetTickCount() - start > 200; });
    EXPECT_EQ(ticks, stoppedAt);
}

}  // namespace
}  // namespace hushpane
