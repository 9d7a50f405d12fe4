#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "platform/ShellMessenger.h"

namespace hushpane {
namespace {

constexpr WindowHandle kToolbar = 0x103;
constexpr std::uint32_t kHideButton = 1028;  // TB_HIDEBUTTON

// The shell's thread as Windows runs it: while it sleeps, a request sent to it runs out of
// time but stays with it, and what is posted waits in its queue. Once it runs, it takes what
// was sent before anything posted, and anything sent while it runs at once; the posted queue
// it works through in order when it gets to it.
class ShellThread : public WindowMessages {
  public:
    bool asleep = false;
    // Each button's hidden state, by command.
    std::map<std::uintptr_t, bool> hidden;

    std::optional<std::intptr_t> Send(WindowHandle, std::uint32_t message, std::uintptr_t wParam,
                                      std::intptr_t lParam, std::uint32_t) override {
        if (asleep) {
            sentWhileAsleep_.push_back({message, wParam, lParam});
            return std::nullopt;
        }
        Handle({message, wParam, lParam});
        return 1;
    }
    void Post(WindowHandle, std::uint32_t message, std::uintptr_t wParam,
              std::intptr_t lParam) override {
        posted_.push_back({message, wParam, lParam});
    }

    void WakeUp() {
        asleep = false;
        for (const Message& message : sentWhileAsleep_) Handle(message);
        sentWhileAsleep_.clear();
    }
    void WorkThroughQueue() {
        for (const Message& message : posted_) Handle(message);
        posted_.clear();
    }

  private:
    struct Message {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;
    };
    void Handle(const Message& message) {
        if (message.message == kHideButton) hidden[message.wParam] = message.lParam != 0;
    }

    std::vector<Message> sentWhileAsleep_;
    std::deque<Message> posted_;
};

struct PassCase {
    const char* name;
    bool asleepAtHide;
    bool asleepAtShow;
};

TEST(ShellMessengerTest, TheShowHasTheLastWordHoweverTheShellAnsweredTheHide) {
    const PassCase cases[] = {
        {"answering throughout", false, false},
        {"asleep at the hide, awake at the show", true, false},
        {"asleep at both", true, true},
        {"asleep at the show only", false, true},
    };
    const std::vector<std::uintptr_t> buttons = {101, 102, 103};
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShellThread shell;
        shell.asleep = c.asleepAtHide;
        {
            ShellMessenger hidePass(shell);
            for (const std::uintptr_t button : buttons) {
                hidePass.Tell(kToolbar, kHideButton, button, 1);
            }
        }
        if (!c.asleepAtShow) shell.WakeUp();
        shell.asleep = c.asleepAtShow;
        {
            ShellMessenger showPass(shell);
            for (const std::uintptr_t button : buttons) {
                showPass.Tell(kToolbar, kHideButton, button, 0);
            }
        }
        shell.WakeUp();
        shell.WorkThroughQueue();
        for (const std::uintptr_t button : buttons) {
            EXPECT_FALSE(shell.hidden[button]) << "button " << button << " ends hidden";
        }
    }
}

// One pass over the buttons, and whether the shell's thread sleeps through it.
struct Pass {
    bool hide;
    bool shellAsleep;
};

struct PassesCase {
    const char* name;
    std::vector<Pass> passes;
};

TEST(ShellMessengerTest, TheLastPassHasTheLastWordInEitherDirection) {
    constexpr bool kHide = true;
    constexpr bool kShow = false;
    constexpr bool kAsleep = true;
    constexpr bool kAwake = false;
    // The shell's thread answers what is sent to it whenever it is awake, but gets to its queue
    // only after the last pass, as a thread does that waits on a call of its own meanwhile.
    const PassesCase cases[] = {
        {"a hide after an answered show", {{kShow, kAwake}, {kHide, kAwake}}},
        {"a hide after a show the shell slept through", {{kShow, kAsleep}, {kHide, kAwake}}},
        {"a show between two hides, asleep at the first",
         {{kHide, kAsleep}, {kShow, kAwake}, {kHide, kAwake}}},
        {"a hide between two shows, asleep at it",
         {{kShow, kAwake}, {kHide, kAsleep}, {kShow, kAwake}}},
    };
    const std::vector<std::uintptr_t> buttons = {101, 102, 103};
    for (const PassesCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShellThread shell;
        for (const Pass& pass : c.passes) {
            if (!pass.shellAsleep) shell.WakeUp();
            shell.asleep = pass.shellAsleep;
            ShellMessenger messenger(shell);
            for (const std::uintptr_t button : buttons) {
                messenger.Tell(kToolbar, kHideButton, button, pass.hide ? 1 : 0);
            }
        }
        shell.WakeUp();
        shell.WorkThroughQueue();
        const bool lastHides = c.passes.back().hide;
        for (const std::uintptr_t button : buttons) {
            EXPECT_EQ(shell.hidden[button], lastHides) << "button " << button;
        }
    }
}

TEST(ShellMessengerTest, AShellThatLetsOneRequestRunOutOfTimeIsAskedNothingMoreThatPass) {
    ShellThread shell;
    shell.asleep = true;
    ShellMessenger pass(shell);
    EXPECT_EQ(pass.Ask(kToolbar, kHideButton, 1, 1), std::nullopt);
    EXPECT_FALSE(pass.shellAnswering());
    shell.asleep = false;
    EXPECT_EQ(pass.Ask(kToolbar, kHideButton, 2, 1), std::nullopt) << "asked again";
    pass.Tell(kToolbar, kHideButton, 2, 1);
    EXPECT_TRUE(shell.hidden.empty()) << "sent where it should have been posted";
    shell.WorkThroughQueue();
    EXPECT_TRUE(shell.hidden[2]);
    EXPECT_EQ(ShellMessenger(shell).Ask(kToolbar, kHideButton, 3, 1), 1) << "a new pass asks";
}

}  // namespace
}  // namespace hushpane
