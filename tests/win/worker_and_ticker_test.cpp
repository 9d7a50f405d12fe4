#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/win32/Win32BackgroundWorker.h"
#include "platform/win32/Win32Ticker.h"

namespace hushpane {
namespace {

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
    worker.Finish();
    EXPECT_TRUE(done);
    EXPECT_TRUE(followUpDone);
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
