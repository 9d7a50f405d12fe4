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
    ending_ = true;
    if (thread_) {
        Queue(nullptr);
        WaitForSingleObject(thread_.get(), INFINITE);
    }
    // What no loop ran any more only needs its memory back. A message another thread sends
    // meanwhile may be handled here, and any work it gives is dropped: nothing would take it.
    MSG message;
    while (Window() &&
           PeekMessageW(&message, Window(), kWorkDoneMessage, kWorkDoneMessage, PM_REMOVE)) {
        Settle(reinterpret_cast<Job*>(message.lParam));
    }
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
    if (ending_) return;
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
        // The null job that ends the thread is nobody's work.
        if (job) ++pending_;
    }
    ReleaseSemaphore(jobsWaiting_.get(), 1, nullptr);
}

void Win32BackgroundWorker::Settle(Job* job) {
    delete job;
    const ExclusiveLock locked(lock_);
    --pending_;
}

bool Win32BackgroundWorker::Pending() {
    const ExclusiveLock locked(lock_);
    return pending_ != 0;
}

void Win32BackgroundWorker::RunDonesPosted() {
    // PeekMessage also hands this thread the messages other threads send it, such as the
    // shell's "TaskbarCreated", so work their handlers give is waited for too. Only this
    // worker's own messages are taken from the queue: the rest wait for the loop they are for.
    MSG message;
    while (Window() &&
           PeekMessageW(&message, Window(), kWorkDoneMessage, kWorkDoneMessage, PM_REMOVE)) {
        DispatchMessageW(&message);
    }
}

bool Win32BackgroundWorker::Finish(std::uint32_t limitMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        RunDonesPosted();
        if (!Pending()) return true;
        const DWORD waited = GetTickCount() - start;
        if (waited >= limitMs) return false;
        // Wakes for a done posted back and for a message another thread sends here.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, limitMs - waited,
                                  QS_POSTMESSAGE | QS_SENDMESSAGE);
    }
}

LRESULT Win32BackgroundWorker::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != kWorkDoneMessage) return MessageWindow::HandleMessage(message, wParam, lParam);
    Job* job = reinterpret_cast<Job*>(lParam);
    job->done();
    Settle(job);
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
        // Posted in the order the work ended, which is the order it was given. A window that
        // is gone takes no message: then the done is dropped with the job.
        if (!PostMessageW(Window(), kWorkDoneMessage, 0, reinterpret_cast<LPARAM>(job))) {
            Settle(job);
        }
    }
}

}  // namespace hushpane::win32
