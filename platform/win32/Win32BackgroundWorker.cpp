#include "platform/win32/Win32BackgroundWorker.h"

#include <utility>

#include "platform/win32/ExclusiveLock.h"

namespace hushpane::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"HushpaneWorkDone";
// lParam: the Job whose work has ended.
constexpr UINT kWorkDoneMessage = WM_APP + 1;
// Far more than a queue of ours ever holds.
constexpr LONG kMostJobsWaiting = 0x10000;

}  // namespace

Win32BackgroundWorker::Win32BackgroundWorker() {
    InitializeCriticalSection(&lock_);
}

Win32BackgroundWorker::~Win32BackgroundWorker() {
    if (thread_) {
        Queue(nullptr);
        WaitForSingleObject(thread_.get(), INFINITE);
    }
    // What no loop ran any more only needs its memory back.
    MSG message;
    while (Window() &&
           PeekMessageW(&message, Window(), kWorkDoneMessage, kWorkDoneMessage, PM_REMOVE)) {
        delete reinterpret_cast<Job*>(message.lParam);
    }
    for (Job* job : jobs_) delete job;
    DeleteCriticalSection(&lock_);
}

bool Win32BackgroundWorker::Started() {
    if (thread_) return true;
    // Made on the first call, from the user-interface thread, so its messages come there.
    if (!Window() && !Create({kWindowClass, GetModuleHandleW(nullptr), COLOR_WINDOW}, L"",
                             {0, 0, 0, 0, 0, 0, HWND_MESSAGE})) {
        return false;
    }
    jobsWaiting_.reset(CreateSemaphoreW(nullptr, 0, kMostJobsWaiting, nullptr));
    if (!jobsWaiting_) return false;
    thread_.reset(CreateThread(nullptr, 0, &Win32BackgroundWorker::ThreadMain, this, 0, nullptr));
    return static_cast<bool>(thread_);
}

void Win32BackgroundWorker::Run(std::function<void()> work, std::function<void()> done) {
    if (!Started()) {
        // Without a thread the work is done here: late, but never lost.
        work();
        done();
        return;
    }
    Queue(new Job{std::move(work), std::move(done)});
}

void Win32BackgroundWorker::Queue(Job* job) {
    {
        const ExclusiveLock locked(lock_);
        jobs_.push_back(job);
    }
    ReleaseSemaphore(jobsWaiting_.get(), 1, nullptr);
}

void Win32BackgroundWorker::Finish() {
    if (!thread_) return;
    const UniqueHandle reached(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    if (!reached) return;
    HANDLE event = reached.get();
    // A done may give more work (a listing leads to the hiding), so until one round runs none.
    for (bool ranDone = true; ranDone;) {
        Queue(new Job{[event] { SetEvent(event); }, nullptr});
        WaitForSingleObject(event, INFINITE);
        ranDone = false;
        MSG message;
        while (PeekMessageW(&message, Window(), kWorkDoneMessage, kWorkDoneMessage, PM_REMOVE)) {
            DispatchMessageW(&message);
            ranDone = true;
        }
    }
}

LRESULT Win32BackgroundWorker::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kWorkDoneMessage) return MessageWindow::HandleMessage(message, wParam, lParam);
    Job* job = reinterpret_cast<Job*>(lParam);
    job->done();
    delete job;
    return 0;
}

DWORD WINAPI Win32BackgroundWorker::ThreadMain(void* self) {
    static_cast<Win32BackgroundWorker*>(self)->TakeJobs();
    return 0;
}

void Win32BackgroundWorker::TakeJobs() {
    for (;;) {
        WaitForSingleObject(jobsWaiting_.get(), INFINITE);
        Job* job = nullptr;
        {
            const ExclusiveLock locked(lock_);
            job = jobs_.front();
            jobs_.pop_front();
        }
        if (job == nullptr) return;
        job->work();
        if (!job->done) {
            delete job;
            continue;
        }
        // Posted in the order the work ended, which is the order it was given. A window that
        // is gone takes no message: then the done is dropped with the job.
        if (!PostMessageW(Window(), kWorkDoneMessage, 0, reinterpret_cast<LPARAM>(job))) {
            delete job;
        }
    }
}

}  // namespace hushpane::win32
