// The window base every window of ours is made on: its messages reach the object behind it from
// the first to the last, and the object and its window can each go first.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/win32/MessageWindow.h"

namespace hushpane {
namespace {

constexpr wchar_t kClass[] = L"HushpaneMessageWindowTest";
constexpr UINT kAsk = WM_APP + 7;
constexpr LRESULT kAnswer = 42;

// Notes the messages it cares about, and answers one of its own.
class NotingWindow : public win32::MessageWindow {
  public:
    explicit NotingWindow(std::vector<UINT>& noted) : noted_(noted) {}

    HWND Open(const wchar_t* title = L"noting") {
        return Create({kClass, GetModuleHandleW(nullptr), COLOR_WINDOW}, title,
                      {0, WS_OVERLAPPEDWINDOW, 10, 10, 200, 100});
    }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_NCCREATE:
                // The window is known from its first message on.
                if (Window() != nullptr) noted_.push_back(message);
                break;
            case WM_CREATE:
            case WM_DESTROY:
            case WM_NCDESTROY:
                noted_.push_back(message);
                break;
            case kAsk:
                return kAnswer;
            default:
                break;
        }
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }

    std::vector<UINT>& noted_;
};

TEST(MessageWindowTest, TheObjectHearsItsWindowFromCreationToDestruction) {
    std::vector<UINT> noted;
    NotingWindow window(noted);
    const HWND made = window.Open();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(window.Window(), made);
    EXPECT_EQ(SendMessageW(made, kAsk, 0, 0), kAnswer);
    // What it leaves alone gets the default handling.
    wchar_t title[16] = {};
    GetWindowTextW(made, title, 16);
    EXPECT_STREQ(title, L"noting");

    DestroyWindow(made);
    EXPECT_EQ(noted, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(window.Window(), nullptr);
}

TEST(MessageWindowTest, AnObjectGoingFirstTakesItsWindowAlongAndHearsNothingMore) {
    std::vector<UINT> noted;
    auto window = std::make_unique<NotingWindow>(noted);
    const HWND made = window->Open();
    ASSERT_NE(made, nullptr);
    noted.clear();
    window.reset();
    EXPECT_FALSE(IsWindow(made));
    EXPECT_TRUE(noted.empty());
}

TEST(MessageWindowTest, WindowsOfOneClassEachReachTheirOwnObject) {
    std::vector<UINT> firstNoted;
    std::vector<UINT> secondNoted;
    NotingWindow first(firstNoted);
    NotingWindow second(secondNoted);
    ASSERT_NE(first.Open(L"first"), nullptr);
    ASSERT_NE(second.Open(L"second"), nullptr);
    DestroyWindow(second.Window());
    EXPECT_EQ(firstNoted, (std::vector<UINT>{WM_NCCREATE, WM_CREATE}));
    EXPECT_EQ(secondNoted, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_NE(first.Window(), nullptr);
}

}  // namespace
}  // namespace hushpane
