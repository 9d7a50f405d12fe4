// A key that closes one of the program's own boxes is meant for the box: it must not also hide
// or show the screen, and the press after it must find the screen as it was. Other presses
// while a box is open are presses as ever, and leave the box alone.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "SettingsWindowTest.h"
#include "harness/Input.h"
#include "harness/MessageBoxProbe.h"
#include "harness/Programs.h"
#include "harness/SettingsWindowFacts.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "harness/WindowVisibility.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a press to have hidden the windows, had it counted.
constexpr milliseconds kNoReactionPeriod = 1000ms;
// Too short to be an address, so leaving the address box brings up the program's box.
constexpr wchar_t kInvalidAddress[] = L"abc";

bool ClickMiddleButton() {
    return ClickMouse(MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP);
}

class BoxClosingKeyTest : public SettingsWindowTest {
  protected:
    // The test windows open beside the main window without taking the focus from it.
    void SetUp() override {
        SettingsWindowTest::SetUp();
        if (HasFatalFailure()) return;
        windows_.emplace();
        ASSERT_TRUE(windows_->process().started())
            << "e2e_windows.exe: CreateProcess error " << windows_->process().startError();
        ASSERT_TRUE(windows_->WaitUntilOpen()) << "the test windows did not open";
        before_ = WindowSnapshot::Take({windows_->process().id()});
        restorer_.emplace();
    }

    // The program quits before the restorer looks: what it hid, it shows itself on the way.
    void TearDown() override {
        windows_.reset();
        hushpane_.reset();
    }

    // Has the program refuse an address in its box, which comes to the front.
    void OpenInvalidAddressBox() {
        ASSERT_TRUE(ClickControl(window_.autoOpen));
        ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(window_.webChoice); }))
            << "ticking the box did not make a web page available";
        ASSERT_TRUE(ClickControl(window_.webChoice));
        ASSERT_TRUE(WaitUntil([&] { return FocusedWindowIn(window_.window) == window_.webBox; }))
            << "choosing a web page did not put the cursor into the address box";
        ASSERT_TRUE(TypeText(kInvalidAddress));
        ASSERT_TRUE(WaitUntil([&] { return ControlText(window_.webBox) == kInvalidAddress; }))
            << "the address box shows \"" << win32::Narrow(ControlText(window_.webBox)) << "\"";

        ASSERT_TRUE(ClickControl(window_.mute));
        box_ = WaitForMessageBox(program());
        ASSERT_NE(box_, nullptr) << "leaving the address box showed no message box";
        const MessageBoxContents contents = ReadMessageBox(box_);
        ASSERT_EQ(contents.texts, std::vector<std::wstring>{page::kInvalidAddressText})
            << contents.Describe();
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == box_; }))
            << "the box did not come to the front";
    }

    DWORD program() const { return hushpane_->process().id(); }
    const WindowSnapshot& before() const { return before_; }

    HWND box_ = nullptr;

  private:
    // Declared first so that it goes last.
    std::optional<VisibilityRestorer> restorer_;
    std::optional<TestWindowSet> windows_;
    WindowSnapshot before_;
};

TEST_F(BoxClosingKeyTest, EscapeThatClosesTheBoxNeitherHidesNorCountsAsAPress) {
    OpenInvalidAddressBox();
    if (HasFatalFailure()) return;

    ASSERT_TRUE(TapKey(VK_ESCAPE));
    ASSERT_TRUE(WaitUntil([&] { return FindMessageBox(program()) == nullptr; }))
        << "Escape did not close the box";
    EXPECT_TRUE(HoldsFor([&] { return before().Matches(); }, kNoReactionPeriod))
        << "the Escape that closed the box also toggled:\n"
        << win32::Narrow(before().Differences());

    // Had the closing key flipped the program's state without hiding, this would show.
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    const WindowSnapshot hidden = before().AfterHiding();
    EXPECT_TRUE(WaitUntil([&] { return hidden.Matches(); })) << "the next Escape did not hide:\n"
                                                             << win32::Narrow(hidden.Differences());
    ASSERT_TRUE(TapKey(VK_ESCAPE));
    EXPECT_TRUE(WaitUntil([&] { return before().Matches(); }))
        << "the Escape after it did not show:\n"
        << win32::Narrow(before().Differences());
}

// The program's own windows are hidden like any other, its open box included, and come back
// with the rest: the box still waits for its answer afterwards.
TEST_F(BoxClosingKeyTest, MiddleClickWhileTheBoxIsOpenTogglesWithTheBoxAmongTheWindows) {
    OpenInvalidAddressBox();
    if (HasFatalFailure()) return;
    const MessageBoxContents contents = ReadMessageBox(box_);
    const std::optional<POINT> rest = FindBareDesktopPoint();
    ASSERT_TRUE(rest) << "the desktop is covered by windows";
    ASSERT_TRUE(MoveMouseTo(*rest));
    // The dialog manager shows a new box once more when its loop first runs out of messages: a
    // press handled before that moment has the box hidden and then shown again. A user clicks
    // at a box that has long been up.
    ASSERT_TRUE(WaitUntilFocusSettles()) << "the box did not settle in front";

    ASSERT_TRUE(ClickMiddleButton());
    const WindowSnapshot hidden = before().AfterHiding();
    EXPECT_TRUE(WaitUntil([&] { return hidden.Matches() && !IsWindowVisible(box_); }))
        << "the middle button did not hide:\n"
        << win32::Narrow(hidden.Differences()) << "box visible: " << IsWindowVisible(box_);

    ASSERT_TRUE(ClickMiddleButton());
    EXPECT_TRUE(WaitUntil([&] { return before().Matches(); }))
        << "the next middle click did not show:\n"
        << win32::Narrow(before().Differences());
    EXPECT_TRUE(WaitUntil([&] {
        return FindMessageBox(program()) == box_ && ReadMessageBox(box_).texts == contents.texts;
    })) << "the box did not come back as it was";
    ASSERT_TRUE(PressOk(box_));
    EXPECT_TRUE(WaitUntil([&] { return FindMessageBox(program()) == nullptr; }))
        << "OK did not close the box";
}

}  // namespace
}  // namespace hushpane::e2e
