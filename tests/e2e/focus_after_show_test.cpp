// After the show the user types on: the window they worked in has the keyboard focus again,
// even where the shell took the activation when everything went, as it does on Windows. A real
// program with an owned box: Wine's notepad with its Find box open above it.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>

#include "harness/HushpaneProgram.h"
#include "harness/Input.h"
#include "harness/Programs.h"
#include "harness/Screenshot.h"
#include "harness/TrayShell.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowStack.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using Opens = WindowProgram::Opens;

constexpr wchar_t kOther[] = L"Hushpane E2E window behind notepad";
constexpr int kColumn = 960;

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Whether upper stands anywhere above lower in the stack.
bool StandsAbove(HWND upper, HWND lower) {
    for (HWND w = GetWindow(upper, GW_HWNDNEXT); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (w == lower) return true;
    }
    return false;
}

class NotepadWithItsFindBoxTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(shell_.WaitUntilReady()) << shell_.WhyNotReady();
        ASSERT_TRUE(install_.problem().empty()) << win32::Narrow(install_.problem());
        hushpane_.emplace(install_);
        ASSERT_TRUE(hushpane_->WaitUntilInNotificationArea());
        other_.emplace(std::vector<WindowProgram::Window>{{Opens::Normal, kOther}}, kColumn);
        ASSERT_TRUE(other_->WaitUntilOpen());

        notepad_.emplace(L"notepad.exe");
        ASSERT_TRUE(notepad_->started()) << "CreateProcess error " << notepad_->startError();
        ASSERT_TRUE(WaitUntil([&] {
            return (window_ = FindTopLevelWindow(notepad_->id(), L"Notepad")) != nullptr &&
                   IsWindowVisible(window_) && GetForegroundWindow() == window_;
        })) << "notepad did not come up in front: "
            << DescribeForeground();
        edit_ = FindWindowExW(window_, nullptr, L"Edit", nullptr);
        ASSERT_NE(edit_, nullptr);
        // Its Find box, owned by it and standing above it; then back to typing in notepad.
        {
            const HeldKeys ctrl({VK_CONTROL});
            ASSERT_TRUE(ctrl.pressed());
            ASSERT_TRUE(TapKey('F'));
        }
        ASSERT_TRUE(WaitUntil([&] {
            for (HWND w : TopLevelWindowsOf(notepad_->id(), L"#32770")) {
                if (IsWindowVisible(w) && GetWindow(w, GW_OWNER) == window_) box_ = w;
            }
            return box_ != nullptr && StandsAbove(box_, window_);
        })) << "the Find box did not open above notepad";
        const std::optional<POINT> rest = FindBareDesktopPoint();
        ASSERT_TRUE(rest);
        ASSERT_TRUE(MoveMouseTo(*rest));
        restorer_.emplace();
    }

    // The user goes back to typing in notepad, its Find box still open.
    void ClickIntoNotepad() {
        RECT text;
        GetWindowRect(edit_, &text);
        ASSERT_TRUE(ClickAt({text.left + 20, text.bottom - 20}));
        ASSERT_TRUE(WaitUntil([&] { return HasForegroundAndFocus(window_); }))
            << DescribeForeground();
        const std::optional<POINT> rest = FindBareDesktopPoint();
        ASSERT_TRUE(rest);
        ASSERT_TRUE(MoveMouseTo(*rest));
    }

    std::vector<HWND> Stack() const { return VisibleFrontToBack({box_, window_, Other()}); }

    bool AllVisible() const {
        return IsWindowVisible(window_) && IsWindowVisible(box_) && IsWindowVisible(Other());
    }
    bool AllHidden() const {
        return !IsWindowVisible(window_) && !IsWindowVisible(box_) && !IsWindowVisible(Other());
    }

    // The hide, and who holds the foreground once the activation has moved on.
    void Hide(const Press& press) {
        stackBefore_ = Stack();
        const HWND inFront = GetForegroundWindow();
        {
            const HeldPress hide(press);
            ASSERT_TRUE(hide.sent());
        }
        ASSERT_TRUE(WaitUntil([&] { return AllHidden(); }));
        ASSERT_TRUE(WaitUntilFocusSettles());
        const HWND foreground = GetForegroundWindow();
        ASSERT_NE(foreground, inFront)
            << "the window in front kept the foreground on the cleared screen: the test proves "
               "nothing";
        foregroundWhileCleared_ = ClassOf(foreground);
    }

    HWND Other() const { return other_->Find(kOther); }

    HWND window_ = nullptr;
    HWND edit_ = nullptr;
    HWND box_ = nullptr;
    std::wstring foregroundWhileCleared_;
    // Notepad, its box and the other window, front to back, as the hide found them.
    std::vector<HWND> stackBefore_;

  private:
    // Declared first so that it goes last, once the programs have gone.
    std::optional<VisibilityRestorer> restorer_;
    TrayShell shell_;
    HushpaneInstall install_{HookLibrary::Real};
    std::optional<HushpaneProcess> hushpane_;
    std::optional<WindowProgram> other_;
    std::optional<ChildProcess> notepad_;
};

TEST_F(NotepadWithItsFindBoxTest, AfterEscapeTwiceTheKeysTypedLandInNotepad) {
    ClickIntoNotepad();
    if (HasFatalFailure()) return;
    Hide({"Escape", {}, VK_ESCAPE});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntil([&] { return AllVisible() && HasForegroundAndFocus(window_); }))
        << DescribeForeground() << "; on the cleared screen "
        << win32::Narrow(foregroundWhileCleared_);
    EXPECT_TRUE(WaitUntil([&] { return Stack() == stackBefore_; }))
        << "before " << DescribeOrder(stackBefore_) << "\nnow " << DescribeOrder(Stack());
    ASSERT_TRUE(TypeText(L"typed on"));
    EXPECT_TRUE(WaitUntil([&] {
        return ControlText(edit_).find(L"typed on") != std::wstring::npos;
    })) << "notepad holds \""
        << win32::Narrow(ControlText(edit_)) << "\"; " << DescribeForeground();
    EXPECT_TRUE(SaveScreenshot(L"notepad_typed_on_after_show"));
}

// The box in front, as a user who has just opened it.
TEST_F(NotepadWithItsFindBoxTest, AfterTwoMiddleClicksTheBoxIsOnTopAboveNotepad) {
    const Press middle{"MiddleButton", {}, kMiddleButton};
    Hide(middle);
    if (HasFatalFailure()) return;
    {
        const HeldPress show(middle);
        ASSERT_TRUE(show.sent());
    }
    const std::vector<HWND> expected{box_, window_, Other()};
    ASSERT_EQ(stackBefore_, expected);
    EXPECT_TRUE(WaitUntil([&] { return Stack() == expected; })) << DescribeOrder(Stack());
    // Still so once every program has caught up with its show.
    PumpMessagesFor(std::chrono::milliseconds(3500));
    EXPECT_EQ(Stack(), expected) << DescribeOrder(Stack());
    EXPECT_TRUE(SaveScreenshot(L"notepad_box_on_top_after_middle_clicks"));
}

}  // namespace
}  // namespace hushpane::e2e
