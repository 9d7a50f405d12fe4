#pragma once

#include <windows.h>

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/BackgroundWorker.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace hushpane::win32 {

// One thread that takes the work in turn. Each done comes back to the user-interface thread as
// a message to a message-only window, so every loop of that thread runs it, a box's included.
class Win32BackgroundWorker : public BackgroundWorker, private MessageWindow {
  public:
    Win32BackgroundWorker();
    // Lets the work already given end first: each piece is bounded by its own time limits. The
    // dones no loop ran any more are dropped.
    ~Win32BackgroundWorker() override;
    Win32BackgroundWorker(const Win32BackgroundWorker&) = delete;
    Win32BackgroundWorker& operator=(const Win32BackgroundWorker&) = delete;

    // Once the thread has been told to end, the work and its done are dropped.
    void Run(std::function<void()> work, std::function<void()> done) override;
    // The dones still due when time runs out stay queued, for the loop that runs next.
    bool Finish(std::uint32_t limitMs) override;

  private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool Started();
    void Queue(Job* job);
    void Settle(Job* job);
    bool Pending();
    void RunDonesPosted();
    static DWORD WINAPI ThreadMain(void* self);
    void TakeJobs();

    CRITICAL_SECTION lock_;
    // Guarded by lock_; a null job tells the thread to end.
    std::deque<Job*> jobs_;
    // Guarded by lock_: the jobs whose done has not yet run or been dropped.
    std::uint32_t pending_ = 0;
    // True once the thread has been told to end. Read and written on the user-interface thread
    // only, where work is given and the worker goes.
    bool ending_ = false;
    UniqueHandle jobsWaiting_;
    UniqueHandle thread_;
};

}  // namespace hushpane::win32
