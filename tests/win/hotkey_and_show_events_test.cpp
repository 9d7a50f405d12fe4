// The system hotkey the program holds while the screen is cleared, the desktop window manager's
// cloaking and the show events, through the real adapters.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <initializer_list>
#include <vector>

#include "platform/HookProtocol.h"
#include "platform/HotkeyRegistration.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/Win32HotkeyRegistration.h"
#include "platform/win32/Win32WindowManager.h"
#include "platform/win32/Win32WindowShowEvents.h"

namespace hushpane {
namespace {

using namespace std::chrono_literals;

class MessageOnlyWindow {
  public:
    MessageOnlyWindow() {
        window_ = CreateWindowExW(0, L"Static", L"hotkey test", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, nullptr, nullptr);
    }
    ~MessageOnlyWindow() { DestroyWindow(window_); }
    MessageOnlyWindow(const MessageOnlyWindow&) = delete;
    MessageOnlyWindow& operator=(const MessageOnlyWindow&) = delete;
    WindowHandle handle() const { return win32::FromHwnd(window_); }
    HWND hwnd() const { return window_; }

  private:
    HWND window_;
};

void TapKeys(std::initializer_list<WORD> keys) {
    std::vector<INPUT> inputs;
    for (const bool down : {true, false}) {
        for (const WORD key : keys) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = key;
            input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
            inputs.push_back(input);
        }
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// The WM_HOTKEYs that reach the window within a while, by their WPARAM.
std::vector<WPARAM> HotkeysWithin(HWND window, std::chrono::milliseconds wait) {
    std::vector<WPARAM> received;
    const auto end = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < end) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_HOTKEY && msg.hwnd == window) received.push_back(msg.wParam);
            DispatchMessageW(&msg);
        }
        Sleep(10);
    }
    return received;
}

TEST(Win32HotkeyRegistrationTest, TheCombinationComesAsWMHotkeyUntilUnregistered) {
    win32::Win32HotkeyRegistration registration;
    MessageOnlyWindow window;
    ASSERT_TRUE(registration.Register(window.handle(), hooklib::kModifierCtrl, 'Q', true));
    TapKeys({VK_CONTROL, 'Q'});
    EXPECT_EQ(HotkeysWithin(window.hwnd(), 1000ms), std::vector<WPARAM>{kTriggerHotkeyId})
        << "keys sent as input come as WM_HOTKEY";
    TapKeys({'Q'});
    EXPECT_TRUE(HotkeysWithin(window.hwnd(), 300ms).empty()) << "the modifiers must match";

    registration.Unregister(window.handle());
    TapKeys({VK_CONTROL, 'Q'});
    EXPECT_TRUE(HotkeysWithin(window.hwnd(), 300ms).empty());
}

// A held key: its key-down again and again, as the keyboard's auto-repeat sends it, then one
// key-up.
void HoldKey(WORD key, int downs) {
    std::vector<INPUT> inputs(static_cast<std::size_t>(downs) + 1);
    for (INPUT& input : inputs) {
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
    }
    inputs.back().ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

TEST(Win32HotkeyRegistrationTest, AHeldKeyComesAsOneHotkeyForEachAutoRepeatWithoutNoRepeat) {
    win32::Win32HotkeyRegistration registration;
    MessageOnlyWindow window;
    ASSERT_TRUE(registration.Register(window.handle(), hooklib::kModifierNone, VK_F8, false));
    HoldKey(VK_F8, 4);
    EXPECT_EQ(HotkeysWithin(window.hwnd(), 1000ms).size(), 4U);
    registration.Unregister(window.handle());

    // Taken where the system knows the flag. Wine 8 takes it and sends the repeats all the same,
    // so what it changes is seen on Windows only; the controller makes one press of either.
    EXPECT_TRUE(registration.Register(window.handle(), hooklib::kModifierNone, VK_F8, true));
    registration.Unregister(window.handle());
}

TEST(Win32HotkeyRegistrationTest, ACombinationAnotherWindowHoldsIsRefused) {
    win32::Win32HotkeyRegistration registration;
    MessageOnlyWindow holder;
    MessageOnlyWindow second;
    ASSERT_TRUE(registration.Register(holder.handle(), hooklib::kModifierCtrlAlt, VK_F9, true));
    for (const bool noRepeat : {true, false}) {
        EXPECT_FALSE(
            registration.Register(second.handle(), hooklib::kModifierCtrlAlt, VK_F9, noRepeat));
    }
    registration.Unregister(holder.handle());
    EXPECT_TRUE(registration.Register(second.handle(), hooklib::kModifierCtrlAlt, VK_F9, false));
    registration.Unregister(second.handle());
}

TEST(Win32WindowManagerTest, AWindowOnThisScreenIsNotCloaked) {
    win32::Win32WindowManager windows;
    const HWND window =
        CreateWindowExW(0, L"Static", L"cloak test", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 100,
                        100, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    // Where dwmapi cannot say, there is no answer; where it can, the answer is "not cloaked".
    EXPECT_EQ(windows.GetCloakedState(win32::FromHwnd(window)).value_or(0), 0u);
    EXPECT_EQ(windows.GetCloakedState(win32::FromHwnd(window)).value_or(0), 0u) << "asked again";
    DestroyWindow(window);
}

TEST(Win32WindowShowEventsTest, OurOwnWindowsShowingAreNoneOfTheWatchsBusiness) {
    win32::Win32WindowShowEvents events;
    int shown = 0;
    events.Start([&shown](WindowHandle) { ++shown; });
    const HWND window = CreateWindowExW(0, L"Static", L"show event test", WS_OVERLAPPEDWINDOW, 10,
                                        10, 100, 100, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(window, SW_SHOWNA);
    HotkeysWithin(window, 200ms);  // lets the events through, were there any
    events.Stop();
    EXPECT_EQ(shown, 0);
    DestroyWindow(window);
}

}  // namespace
}  // namespace hushpane
