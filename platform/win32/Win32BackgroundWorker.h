#pragma once

#include <windows.h>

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
    // Lets the work already given end first: each piece is bounded by its own time limits.
    ~Win32BackgroundWorker() override;
    Win32BackgroundWorker(const Win32BackgroundWorker&) = delete;
    Win32BackgroundWorker& operator=(const Win32BackgroundWorker&) = delete;

    void Run(std::function<void()> work, std::function<void()> done) override;
    void Finish() override;

  private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool Started();
    void Queue(Job* job);
    static DWORD WINAPI ThreadMain(void* self);
    void TakeJobs();

    CRITICAL_SECTION lock_;
    // Guarded by lock_; a null job tells the thread to end.
    std::deque<Job*> jobs_;
    UniqueHandle jobsWaiting_;
    UniqueHandle thread_;
};

}  // namespace hushpane::win32
