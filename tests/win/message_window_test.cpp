// The window base every window of ours is made on: its messages reach the object behind it from
// the first to the last, the object and its window can each go first, and the class goes with
// the last window of it.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/win32/MessageWindow.h"

namespace hushpane {
namespace {

// The name the tests look up with ClassRegistered, so it has to stay the name NotingWindow::Open
// passes to Create.
constexpr wchar_t kClass[] = L"HushpaneMessageWindowTest";
// In the WM_APP range, so no message of the system's own can be taken for it. The answer is not 0,
// which default handling returns for a message it does not know.
constexpr UINT kAsk = WM_APP + 7;
constexpr LRESULT kAnswer = 42;

// Notes the messages it cares about, and answers one of its own.
class NotingWindow : public win32::MessageWindow {
  public:
    // Keeps a reference, so the vector has to outlive the object. The tests declare it before the
    // window for that reason.
    explicit NotingWindow(std::vector<UINT>& noted) : noted_(noted) {}

    HWND Open(const wchar_t* title = L"noting") {
        return Create({kClass, GetModuleHandleW(nullptr), COLOR_WINDOW}, title,
                      {0, WS_OVERLAPPEDWINDOW, 10, 10, 200, 100});
    }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            // Noted only if the handle is already stored by now, so a window bound to its object
            // later than this shows as a missing first entry in the list.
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
                // Returned directly, so SendMessageW gives kAnswer only when the message has
                // reached this override.
                return kAnswer;
            default:
                break;
        }
        // The noted messages go on to the base as well: a WM_NCCREATE that is not answered with
        // TRUE makes CreateWindowExW fail, and its default handling is what stores the title.
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }

    std::vector<UINT>& noted_;
};

// Asks by class name and this module's handle, the same pair Open hands to Create. The lookup
// fails once the class has been unregistered.
bool ClassRegistered() {
    WNDCLASSEXW found{};
    found.cbSize = sizeof(found);
    return GetClassInfoExW(GetModuleHandleW(nullptr), kClass, &found) != FALSE;
}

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
    // The system sends these directly during creation and DestroyWindow, so the full list is there
    // without a message loop. The order is fixed, WM_NCDESTROY being the window's last.
    EXPECT_EQ(noted, (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}));
    EXPECT_EQ(window.Window(), nullptr);
}

TEST(MessageWindowTest, AnObjectGoingFirstTakesItsWindowAlongAndHearsNothingMore) {
    std::vector<UINT> noted;
    auto window = std::make_unique<NotingWindow>(noted);
    const HWND made = window->Open();
    ASSERT_NE(made, nullptr);
    // Drops the two creation messages, so that an entry found below could only come from the
    // destruction.
    noted.clear();
    window.reset();
    EXPECT_FALSE(IsWindow(made));
    EXPECT_TRUE(noted.empty());
}

// Both windows share one class, so only the window handle can tell their objects apart. Destroying
// the second has to leave the first list at its two creation messages.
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

TEST(MessageWindowTest, TheClassIsUnregisteredOnceItsWindowHasGone) {
    struct Way {
        const char* name;
        // Takes the owning pointer by reference, so that a way can destroy the object itself and
        // choose when.
        std::function<void(std::unique_ptr<NotingWindow>&)> end;
    };
    const Way ways[] = {
        {"the object goes first", [](auto& window) { window.reset(); }},
        {"the window is destroyed from outside, then the object goes",
         [](auto& window) {
             // By the time reset() runs, Window() is null already, so the object ends without a
             // window of its own.
             DestroyWindow(window->Window());
             window.reset();
         }},
    };
    // The second round also shows that the class can be registered anew after the first has
    // removed it.
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        std::vector<UINT> noted;
        auto window = std::make_unique<NotingWindow>(noted);
        ASSERT_NE(window->Open(), nullptr);
        EXPECT_TRUE(ClassRegistered());
        way.end(window);
        EXPECT_FALSE(ClassRegistered());
    }
}

TEST(MessageWindowTest, AWindowOfTheClassStillWorksWhileAnotherGoesAndItsGoingTakesTheClass) {
    std::vector<UINT> firstNoted;
    std::vector<UINT> secondNoted;
    auto first = std::make_unique<NotingWindow>(firstNoted);
    auto second = std::make_unique<NotingWindow>(secondNoted);
    ASSERT_NE(first->Open(L"first"), nullptr);
    const HWND kept = second->Open(L"second");
    ASSERT_NE(kept, nullptr);

    // The second window still uses the class, which Windows refuses to unregister while a window
    // of it exists.
    first.reset();
    EXPECT_TRUE(ClassRegistered());
    EXPECT_EQ(SendMessageW(kept, kAsk, 0, 0), kAnswer);
    // Another window of the class can still be made meanwhile.
    std::vector<UINT> thirdNoted;
    // The class is still registered here, and registering the same name twice fails in Windows, so
    // Open has to manage with the class that is there.
    auto third = std::make_unique<NotingWindow>(thirdNoted);
    ASSERT_NE(third->Open(L"third"), nullptr);

    // The windows alive go from two to one, back to two, then to one and none. The class may go
    // only at that last step, whichever window was made first.
    third.reset();
    EXPECT_TRUE(ClassRegistered());
    second.reset();
    EXPECT_FALSE(IsWindow(kept));
    EXPECT_FALSE(ClassRegistered());
}

}  // namespace
}  // namespace hushpane
