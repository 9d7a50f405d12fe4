#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <utility>

#include "platform/BackgroundWorker.h"

namespace hushpane::fake {

// Does each work and its done at once, as if the thread were instant, unless a test holds the
// work: then it waits until the test lets it run, in turn.
class FakeBackgroundWorker : public BackgroundWorker {
  public:
    bool holdWork = false;

    void Run(std::function<void()> work, std::function<void()> done) override {
        waiting_.push_back({std::move(work), std::move(done)});
        if (!holdWork) RunAll();
    }
    std::uint32_t finishLimitMs = 0;

    bool Finish(std::uint32_t limitMs) override {
        finishLimitMs = limitMs;
        RunAll();
        return true;
    }

    // Runs the oldest work waiting and its done; false when none waits.
    bool RunNext() {
        if (waiting_.empty()) return false;
        const Job job = std::move(waiting_.front());
        waiting_.pop_front();
        job.work();
        job.done();
        return true;
    }
    void RunAll() {
        while (RunNext()) {
        }
    }
    std::size_t Waiting() const { return waiting_.size(); }

  private:
    struct Job {
        std::function<void()> work;
        std::function<void()> done;
    };
    std::deque<Job> waiting_;
};

}  // namespace hushpane::fake
