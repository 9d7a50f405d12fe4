// Drives the real HushpaneEng.dll through its export with injected input. The hooks see
// SendInput from this process because they run on the DLL's own thread.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "platform/HookProtocol.h"
#include "platform/VirtualKeys.h"
#include "platform/win32/HookExport.h"
#include "platform/win32/Owners.h"

namespace hushpane::hooklib {
namespace {

using win32::UniqueHandle;
using win32::UniqueHook;

using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Generous: under a loaded CI machine the hook thread may be slow to be scheduled.
constexpr milliseconds kArrivalTimeout{2000};
// How long to keep listening after the expected notifications, to catch extra ones.
constexpr milliseconds kQuietPeriod{300};

struct Report {
    std::uintptr_t wParam;
    std::intptr_t lParam;
    bool operator==(const Report&) const = default;
};

void PrintTo(const Report& report, std::ostream* out) {
    *out << "(" << report.wParam << ", 0x" << std::hex << report.lParam << std::dec << ")";
}

Report KeyReport(std::uintptr_t modifiers, WORD vk) {
    return {modifiers, vk};
}

// A message-only window: receives posts, never shows, never takes focus away.
class TargetWindow {
  public:
    TargetWindow()
        : window_(CreateWindowExW(0, L"STATIC", L"hooklib test target", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, GetModuleHandleW(nullptr), nullptr)) {}
    ~TargetWindow() {
        if (window_ != nullptr) {
            DestroyWindow(window_);
        }
    }
    TargetWindow(const TargetWindow&) = delete;
    TargetWindow& operator=(const TargetWindow&) = delete;

    HWND get() const { return window_; }

    // Collects notifications (or key-ups) until `expected` have come (or the timeout), then
    // listens a while longer so that surplus ones are caught too.
    std::vector<Report> Collect(std::size_t expected,
                                UINT reportMessage = kHookNotifyMessage) const {
        std::vector<Report> reports;
        auto deadline = steady_clock::now() + kArrivalTimeout;
        bool settling = false;
        while (true) {
            MSG message{};
            while (PeekMessageW(&message, window_, 0, 0, PM_REMOVE)) {
                if (message.message == reportMessage) {
                    reports.push_back({message.wParam, message.lParam});
                } else {
                    DispatchMessageW(&message);
                }
            }
            const auto now = steady_clock::now();
            if (!settling && reports.size() >= expected) {
                settling = true;
                deadline = now + kQuietPeriod;
            }
            if (now >= deadline) {
                return reports;
            }
            const auto left = std::chrono::duration_cast<milliseconds>(deadline - now);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(left.count() + 1),
                                      QS_ALLINPUT);
        }
    }

    // Drops anything already queued, e.g. from a previous step's key-ups.
    void Drain() const { Collect(0); }

  private:
    HWND window_;
};

// Input going through the real system queue, as a user's would.
void SendKeys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> inputs;
    for (const auto& [vk, down] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        inputs.push_back(input);
    }
    ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
              inputs.size());
}

void SendMouse(std::initializer_list<DWORD> flags) {
    std::vector<INPUT> inputs;
    for (const DWORD flag : flags) {
        INPUT input{};
        input.type = INPUT_MOUSE;
        input.mi.dwFlags = flag;
        inputs.push_back(input);
    }
    ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
              inputs.size());
}

constexpr std::pair<WORD, bool> Down(WORD vk) {
    return {vk, true};
}
constexpr std::pair<WORD, bool> Up(WORD vk) {
    return {vk, false};
}

// A low-level hook of the test's own, on its own thread, counting what reaches it. Installed
// before the DLL's hooks, it is called after them, so it sees only what they pass on.
class InputObserver {
  public:
    InputObserver()
        : ready_(CreateEventW(nullptr, TRUE, FALSE, nullptr)),
          thread_(CreateThread(nullptr, 0, &ThreadMain, this, 0, &threadId_)) {
        if (thread_) {
            WaitForSingleObject(ready_.get(), INFINITE);
        }
    }
    ~InputObserver() {
        if (thread_) {
            PostThreadMessageW(threadId_, WM_QUIT, 0, 0);
            WaitForSingleObject(thread_.get(), INFINITE);
        }
    }
    InputObserver(const InputObserver&) = delete;
    InputObserver& operator=(const InputObserver&) = delete;

    bool installed() const { return installed_; }
    int escapeEvents() const { return escapeEvents_.load(); }
    int middleButtonEvents() const { return middleButtonEvents_.load(); }

  private:
    static DWORD WINAPI ThreadMain(void* parameter) {
        auto& self = *static_cast<InputObserver*>(parameter);
        MSG message{};
        PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_NOREMOVE);
        instance_ = &self;
        const HMODULE module = GetModuleHandleW(nullptr);
        const UniqueHook keyboard(SetWindowsHookExW(WH_KEYBOARD_LL, &KeyboardProc, module, 0));
        const UniqueHook mouse(SetWindowsHookExW(WH_MOUSE_LL, &MouseProc, module, 0));
        self.installed_ = keyboard && mouse;
        SetEvent(self.ready_.get());
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        }
        return 0;
    }
    static LRESULT CALLBACK KeyboardProc(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION &&
            reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam)->vkCode == kVkEscape) {
            ++instance_->escapeEvents_;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }
    static LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
        if (code == HC_ACTION && (wParam == WM_MBUTTONDOWN || wParam == WM_MBUTTONUP)) {
            ++instance_->middleButtonEvents_;
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    // The hook procedures have no context parameter; there is one observer at a time.
    static inline InputObserver* instance_ = nullptr;
    DWORD threadId_ = 0;
    bool installed_ = false;
    std::atomic<int> escapeEvents_{0};
    std::atomic<int> middleButtonEvents_{0};
    UniqueHandle ready_;
    UniqueHandle thread_;  // last: the thread uses everything above
};

bool IsLibraryLoaded() {
    return GetModuleHandleA(kHookLibraryFileName) != nullptr;
}

// One LoadLibrary of the DLL with its export resolved. Loading it in each test also checks
// that the previous test really unloaded it.
class HookLibraryTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(IsLibraryLoaded()) << "a previous test left the DLL loaded";
        module_ = LoadLibraryA(kHookLibraryFileName);
        ASSERT_NE(module_, nullptr) << "LoadLibrary error " << GetLastError();
        setHook_ = reinterpret_cast<SetHookFunction>(
            reinterpret_cast<void*>(GetProcAddress(module_, kSetHookExportName)));
        ASSERT_NE(setHook_, nullptr);
        ASSERT_NE(target_.get(), nullptr);
    }

    void TearDown() override {
        if (module_ != nullptr) {
            setHook_(nullptr, 0);
            EXPECT_TRUE(FreeLibrary(module_));
        }
    }

    // Hands the test's reference back, for tests that check what happens after FreeLibrary.
    void Unload() {
        ASSERT_TRUE(FreeLibrary(module_));
        module_ = nullptr;
    }

    HMODULE module_ = nullptr;
    SetHookFunction setHook_ = nullptr;
    TargetWindow target_;
};

TEST_F(HookLibraryTest, ReportsOneKeyPressOnce) {
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendKeys({Down(kVkEscape), Up(kVkEscape)});
    EXPECT_EQ(target_.Collect(1), (std::vector{KeyReport(kModifierNone, kVkEscape)}));
}

TEST_F(HookLibraryTest, AutoRepeatReportedOnceAndReleaseReArms) {
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendKeys({Down(kVkA), Down(kVkA), Down(kVkA), Up(kVkA), Down(kVkA), Up(kVkA)});
    EXPECT_EQ(target_.Collect(2),
              (std::vector{KeyReport(kModifierNone, kVkA), KeyReport(kModifierNone, kVkA)}));
}

TEST_F(HookLibraryTest, ReportsEachKeyUpOfAKeyItSawGoDownOnce) {
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendKeys({Up(kVkA), Down(kVkEscape), Down(kVkEscape), Up(kVkEscape), Up(kVkEscape)});
    EXPECT_EQ(target_.Collect(1, kHookKeyUpMessage),
              (std::vector{KeyReport(kModifierNone, kVkEscape)}));
}

TEST_F(HookLibraryTest, ReportsHeldModifiersWithNormalisedCodes) {
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendKeys({Down(VK_LCONTROL), Down(VK_LMENU), Down(VK_F1), Up(VK_F1), Up(VK_LMENU),
              Down(kVkEscape), Up(kVkEscape), Up(VK_LCONTROL)});
    EXPECT_EQ(target_.Collect(4),
              (std::vector{KeyReport(kModifierNone, VK_CONTROL), KeyReport(kModifierCtrl, VK_MENU),
                           KeyReport(kModifierCtrl | kModifierAlt, VK_F1),
                           KeyReport(kModifierCtrl, kVkEscape)}));
}

TEST_F(HookLibraryTest, ShiftIsReportedAsAKeyButNotAsAModifier) {
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendKeys({Down(VK_RSHIFT), Down(kVkA), Up(kVkA), Up(VK_RSHIFT)});
    EXPECT_EQ(target_.Collect(2),
              (std::vector{KeyReport(kModifierNone, VK_SHIFT), KeyReport(kModifierNone, kVkA)}));
}

TEST_F(HookLibraryTest, ReportsOnlyMiddleButtonPress) {
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendMouse({MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, MOUSEEVENTF_MOVE,
               MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP});
    EXPECT_EQ(target_.Collect(1), (std::vector{Report{kMiddleButtonCode, 0}}));
}

TEST_F(HookLibraryTest, PassesEveryEventOnToLaterHooks) {
    const InputObserver observer;
    ASSERT_TRUE(observer.installed());
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendKeys({Down(kVkEscape), Up(kVkEscape)});
    SendMouse({MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP});
    EXPECT_EQ(target_.Collect(2).size(), 2u);
    EXPECT_EQ(observer.escapeEvents(), 2);
    EXPECT_EQ(observer.middleButtonEvents(), 2);
}

TEST_F(HookLibraryTest, EnablingTwiceRetargets) {
    const TargetWindow second;
    ASSERT_TRUE(setHook_(target_.get(), 1));
    ASSERT_TRUE(setHook_(second.get(), 1));
    SendKeys({Down(kVkEscape), Up(kVkEscape)});
    EXPECT_EQ(second.Collect(1), (std::vector{KeyReport(kModifierNone, kVkEscape)}));
    EXPECT_TRUE(target_.Collect(0).empty());
}

TEST_F(HookLibraryTest, DisablingBeforeEnablingAndTwiceIsHarmless) {
    EXPECT_TRUE(setHook_(nullptr, 0));
    ASSERT_TRUE(setHook_(target_.get(), 1));
    EXPECT_TRUE(setHook_(nullptr, 0));
    EXPECT_TRUE(setHook_(nullptr, 0));
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendKeys({Down(kVkEscape), Up(kVkEscape)});
    EXPECT_EQ(target_.Collect(1), (std::vector{KeyReport(kModifierNone, kVkEscape)}));
}

TEST_F(HookLibraryTest, NothingReportedAfterDisableAndLibraryUnloads) {
    ASSERT_TRUE(setHook_(target_.get(), 1));
    SendKeys({Down(kVkEscape), Up(kVkEscape)});
    ASSERT_EQ(target_.Collect(1).size(), 1u);

    ASSERT_TRUE(setHook_(nullptr, 0));
    SendKeys({Down(kVkEscape), Up(kVkEscape)});
    SendMouse({MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP});
    EXPECT_TRUE(target_.Collect(0).empty());

    Unload();
    // The hook thread gave back its reference when it exited, so this was the last one.
    EXPECT_FALSE(IsLibraryLoaded());
}

// FreeLibrary without SetHook(NULL, 0): the DLL must stay mapped under its running hook thread
// instead of pulling the code out from under it.
TEST_F(HookLibraryTest, UnloadWithoutDisableKeepsRunningUntilDisabled) {
    ASSERT_TRUE(setHook_(target_.get(), 1));
    Unload();
    ASSERT_TRUE(IsLibraryLoaded());
    SendKeys({Down(kVkEscape), Up(kVkEscape)});
    EXPECT_EQ(target_.Collect(1), (std::vector{KeyReport(kModifierNone, kVkEscape)}));

    // Loading again finds the running instance; disabling it lets the DLL go.
    const HMODULE again = LoadLibraryA(kHookLibraryFileName);
    ASSERT_NE(again, nullptr);
    const auto setHook = reinterpret_cast<SetHookFunction>(
        reinterpret_cast<void*>(GetProcAddress(again, kSetHookExportName)));
    ASSERT_TRUE(setHook(nullptr, 0));
    ASSERT_TRUE(FreeLibrary(again));
    EXPECT_FALSE(IsLibraryLoaded());
}

}  // namespace
}  // namespace hushpane::hooklib
