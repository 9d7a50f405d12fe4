#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace hushpane {

// A thread of the program's own for work that may wait on another program, so that the
// user-interface thread never does.
class BackgroundWorker {
  public:
    virtual ~BackgroundWorker() = default;

    // Runs work on that thread once the work given before it has ended, then done on the
    // user-interface thread, from whichever of our message loops is running. The dones run in
    // the order their work was given. Work may outlive whoever gave it, so it holds only what it
    // owns and the platform's adapters, which outlive the worker.
    virtual void Run(std::function<void()> work, std::function<void()> done) = 0;
    // Waits, for limitMs at most, until every work given so far, any a done gives meanwhile and
    // any given by a message handled meanwhile, has ended, and runs the dones still due. Only for
    // the close, when no loop may be left to run them. False when time ran out first: the work
    // still under way ends on the worker's thread, and its done runs from a loop of ours if the
    // program goes on, or never.
    virtual bool Finish(std::uint32_t limitMs) = 0;
};

// The work one owner has given the worker. Its dones run only while the owner lives: whoever
// starts background work owns its end, and no done reaches an owner that has gone.
//
// The shared values are made with new, not make_shared: built without RTTI, make_shared links
// the C++ runtime's shared_ptr support and with it the threads library, whose imports Windows XP
// does not have.
class BackgroundJobs {
  public:
    explicit BackgroundJobs(BackgroundWorker& worker) : worker_(worker) {}
    ~BackgroundJobs() { *ownerLives_ = false; }
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    // work's result comes back to done with the job that made it, whatever other jobs are
    // under way or dropped meanwhile.
    template <typename Result>
    void Run(std::function<Result()> work, std::function<void(Result)> done) {
        std::shared_ptr<Result> result(new Result());
        Run([work = std::move(work), result] { *result = work(); },
            [done = std::move(done), result] { done(std::move(*result)); });
    }
    void Run(std::function<void()> work, std::function<void()> done) {
        worker_.Run(std::move(work), [lives = ownerLives_, done = std::move(done)] {
            if (*lives) done();
        });
    }

  private:
    BackgroundWorker& worker_;
    // Read and written on the user-interface thread only, where the dones run.
    std::shared_ptr<bool> ownerLives_{new bool(true)};
};

}  // namespace hushpane
