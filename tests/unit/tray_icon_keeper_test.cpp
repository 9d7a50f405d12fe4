/*
 * Checks how a tray icon gets onto the screen when the shell is slow, refuses it, restarts or must
 * not be asked. Show hands an attempt to the fake worker, which runs it at once unless holdWork is
 * set, and a ticker started with it drives the retries until the icon is up. The fakes count adds,
 * modifies and icons shown, and the tests move time by hand with Tick.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/TrayIconKeeper.h"
#include "tests/fakes/FakeBackgroundWorker.h"
#include "tests/fakes/FakeNotificationIcon.h"
#include "tests/fakes/FakeTime.h"

namespace hushpane {
namespace {

class TrayIconKeeperTest : public ::testing::Test {
  protected:
    fake::FakeNotificationIcon icon;
    fake::FakeBackgroundWorker worker;
    fake::FakeTickers tickers;
    bool cleared = false;
    // The keeper uses the fakes declared above it, so they are built before it and outlive it. The
    // callback reads cleared anew when called, which lets a test clear the screen halfway.
    TrayIconKeeper keeper{icon, worker, tickers, [this] { return cleared; }};
    // Must come after the keeper, whose construction makes the ticker bound here.
    fake::FakeTicker& ticker = tickers.Made(0);

    void TickTimes(int ticks) {
        for (int i = 0; i < ticks; ++i) ticker.Tick();
    }
};

TEST_F(TrayIconKeeperTest, AnIconTakenAtOnceIsAddedOnceOffTheUserInterfaceThread) {
    worker.holdWork = true;
    keeper.Show();
    EXPECT_EQ(icon.adds, 0) << "the shell was called on the user-interface thread";
    worker.RunAll();
    EXPECT_EQ(icon.adds, 1);
    EXPECT_EQ(icon.shown, 1);
    EXPECT_FALSE(ticker.running);
}

TEST_F(TrayIconKeeperTest, ARefusedIconIsAskedForEverySecondUntilTheShellTakesIt) {
    icon.shellTakes = false;
    keeper.Show();
    EXPECT_TRUE(ticker.running);
    EXPECT_EQ(ticker.intervalMs, 1000u);
    TickTimes(5);
    // One add from Show and one from each of the 5 ticks.
    EXPECT_EQ(icon.adds, 6);
    EXPECT_EQ(icon.shown, 0);

    icon.shellTakes = true;
    ticker.Tick();
    EXPECT_EQ(icon.shown, 1);
    EXPECT_FALSE(ticker.running);
    EXPECT_EQ(icon.adds, 7);
}

TEST_F(TrayIconKeeperTest, AfterAMinuteOfRefusalsItGivesUpUntilTheShellRestarts) {
    icon.shellTakes = false;
    keeper.Show();
    // 60 ticks use up the retries, 1 + 60 = 61 adds; the other 40 add nothing.
    TickTimes(100);
    EXPECT_EQ(icon.adds, 61) << "once at start, then once a second for a minute";
    EXPECT_FALSE(ticker.running);

    icon.shellTakes = true;
    keeper.ShellRestarted();
    EXPECT_EQ(icon.shown, 1);
}

TEST_F(TrayIconKeeperTest, AnAddThatSaidNoButShowedTheIconIsNotAddedAgain) {
    // The add shows the icon but reports failure, so the ticker has to stay on for one more look.
    icon.sayYesWhenTaking = false;
    keeper.Show();
    EXPECT_EQ(icon.shown, 1);
    ticker.Tick();
    EXPECT_EQ(icon.modifies, 1) << "the next attempt asks the shell before adding";
    EXPECT_EQ(icon.adds, 1);
    EXPECT_EQ(icon.shown, 1);
    EXPECT_FALSE(ticker.running);
}

TEST_F(TrayIconKeeperTest, NoAttemptWhileTheScreenIsClearedAndNoneOfTheMinuteIsSpentThen) {
    icon.shellTakes = false;
    keeper.Show();
    cleared = true;
    icon.shellTakes = true;
    // 200 ticks would outlast the 60 retries if they counted, yet the ticker still runs and the
    // next tick succeeds.
    TickTimes(200);
    EXPECT_EQ(icon.adds, 1);
    EXPECT_EQ(icon.shown, 0) << "the icon came up on the cleared screen";
    EXPECT_TRUE(ticker.running);

    cleared = false;
    ticker.Tick();
    EXPECT_EQ(icon.shown, 1);
    EXPECT_FALSE(ticker.running);
}

TEST_F(TrayIconKeeperTest, ARestartedShellGetsTheIconAgainOnceEvenWhenItComesMidAttempt) {
    keeper.Show();
    ASSERT_EQ(icon.shown, 1);
    icon.Restart();
    keeper.ShellRestarted();
    EXPECT_EQ(icon.shown, 1);
    EXPECT_EQ(icon.adds, 2);

    // The shell restarts while an add is on its way, and the new shell takes that add.
    worker.holdWork = true;
    icon.Restart();
    // This add is still held when the second restart comes. Its answer then counts as one about
    // the old shell, so a modify follows and no fourth add.
    keeper.ShellRestarted();
    icon.Restart();
    keeper.ShellRestarted();
    worker.RunAll();
    EXPECT_EQ(icon.shown, 1);
    EXPECT_EQ(icon.adds, 3);
    EXPECT_EQ(icon.modifies, 1) << "the answer about the old shell was checked with the new one";
    EXPECT_FALSE(ticker.running);
}

TEST(TrayIconKeeperEndTest, AnAttemptOnItsWayWhenTheKeeperGoesEndsWithoutIt) {
    fake::FakeNotificationIcon icon;
    fake::FakeBackgroundWorker worker;
    fake::FakeTickers tickers;
    icon.shellTakes = false;
    worker.holdWork = true;
    auto keeper = std::make_unique<TrayIconKeeper>(icon, worker, tickers, [] { return false; });
    keeper->Show();
    ASSERT_TRUE(tickers.Made(0).running);
    keeper.reset();
    EXPECT_TRUE(tickers.OwnerGone(0));
    EXPECT_FALSE(tickers.Made(0).running) << "no retry outlives the keeper";
    // The attempt's work holds only what it owns; its answer finds no keeper and is dropped.
    worker.RunAll();
    EXPECT_EQ(icon.adds, 1);
}

TEST_F(TrayIconKeeperTest, AStoppedKeeperMakesNoAttemptEvenForARestartedShell) {
    icon.shellTakes = false;
    keeper.Show();
    // Stop is final, unlike giving up after a minute, where ShellRestarted starts a new attempt.
    keeper.Stop();
    EXPECT_FALSE(ticker.running);
    icon.shellTakes = true;
    keeper.ShellRestarted();
    EXPECT_EQ(icon.adds, 1);
    EXPECT_EQ(icon.shown, 0);
}

}  // namespace
}  // namespace hushpane
