// Whoever starts timed or background work owns its end: a ticker stops when its owner goes, and
// no answer of the worker reaches an owner that has gone.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hiding/ClearedScreenWatch.h"
#include "hiding/StackRestorer.h"
#include "platform/BackgroundWorker.h"
#include "tests/fakes/FakePlatform.h"

namespace hushpane {
namespace {

// Both ways to lose an owner are covered: one goes while another owner's jobs wait before and
// after its own, and one goes with its own job as the last in the queue.
TEST(BackgroundJobsTest, EachResultComesBackWithItsOwnJobAndNoneReachesAnOwnerThatHasGone) {
    fake::FakeBackgroundWorker worker;
    // Work is held back until RunAll, which gives the test time to destroy an owner between
    // handing in a job and its answer.
    worker.holdWork = true;
    std::vector<std::string> answers;
    auto jobs = std::make_unique<BackgroundJobs>(worker);
    jobs->Run<std::string>([] { return std::string("first"); },
                           [&](const std::string& result) { answers.push_back(result); });
    // A job of another owner whose owner goes first: its answer is dropped, and no later
    // answer shifts into its place.
    auto other = std::make_unique<BackgroundJobs>(worker);
    bool otherWorked = false;
    other->Run([&] { otherWorked = true; }, [&] { answers.push_back("other"); });
    other.reset();
    jobs->Run<std::string>([] { return std::string("second"); },
                           [&](const std::string& result) { answers.push_back(result); });
    worker.RunAll();
    EXPECT_TRUE(otherWorked) << "work under way ends all the same";
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));

    // The job is handed in while its owner lives and run after the owner has gone. The count stays
    // at the 2 answers from before, so "late" was dropped.
    jobs->Run<std::string>([] { return std::string("late"); },
                           [&](const std::string& result) { answers.push_back(result); });
    jobs.reset();
    worker.RunAll();
    EXPECT_EQ(answers.size(), 2u);
}

TEST(OwnedTickerTest, EveryTickerStopsWhenItsOwnerGoes) {
    // The makers return shared_ptr<void> so that unrelated types fit in one table. Such a pointer
    // still remembers how to destroy the real object, so resetting it runs the right destructor.
    const std::vector<
        std::pair<const char*, std::function<std::shared_ptr<void>(fake::FakePlatform&)>>>
        owners = {
            {"the restacking after a show",
             [](fake::FakePlatform& fakes) {
                 auto stack = std::make_shared<StackRestorer>(fakes.windows, fakes.kernel,
                                                              fakes.clock, fakes.tickers, [] {});
                 fakes.windows.Add({0x10, "A"});
                 fakes.windows.Add({0x20, "B"});
                 stack->Start({0x20, 0x10}, 0x20, {0x10, 0x20}, false);
                 return stack;
             }},
            {"the watch of a cleared screen",
             [](fake::FakePlatform& fakes) {
                 auto watch = std::make_shared<ClearedScreenWatch>(fakes.windows, fakes.clock,
                                                                   fakes.tickers, fakes.showEvents,
                                                                   [](const RecordedWindow&) {});
                 fakes.windows.Add({0x10, "A", false, "Edit", kNoWindow, 42});
                 // The handle, the 42 and the class name repeat those of the window added above,
                 // so the watch is given a window that the fake knows.
                 watch->Start({{0x10, 42, "Edit"}});
                 return watch;
             }},
        };
    for (const auto& [name, make] : owners) {
        SCOPED_TRACE(name);
        // Declared before the owner so that the fakes outlive it, as the owner works with
        // references to them.
        fake::FakePlatform fakes;
        std::shared_ptr<void> owner = make(fakes);
        // Both are asserted first: index 0 needs a ticker to exist, and a ticker that never ran
        // would pass the final check for nothing.
        ASSERT_EQ(fakes.tickers.Count(), 1u);
        ASSERT_TRUE(fakes.tickers.Made(0).running);
        owner.reset();
        EXPECT_TRUE(fakes.tickers.OwnerGone(0));
        EXPECT_FALSE(fakes.tickers.Made(0).running);
    }
}

}  // namespace
}  // namespace hushpane
