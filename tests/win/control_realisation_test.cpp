// The control model realised as real Win32 controls: the tests drive the real controls and
// watch the models, and change the models and watch the real controls.
#include <gtest/gtest.h>
#include <windows.h>
// After windows.h.
#include <commctrl.h>
#include <imm.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/Layout.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/RadioButton.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"
#include "platform/win32/controls/WindowRealisation.h"

namespace hushpane {
namespace {

using controls::Bounds;
using controls::ControlKind;
using controls::ControlLayout;

constexpr wchar_t kTestWindowClass[] = L"HushpaneRealisationTest";
constexpr int kClientWidth = 372;
constexpr int kClientHeight = 294;
constexpr DWORD kTestWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
// "中文" in code page 936.
constexpr char kChineseAnsi[] = "\xD6\xD0\xCE\xC4";
constexpr wchar_t kChineseWide[] = L"中文";
constexpr UINT kChineseCodePage = 936;
constexpr std::uint16_t kKeyA = 'A';
constexpr COLORREF kMaroon = RGB(128, 0, 0);
constexpr char kHint[] = "注意: 避免与系统热键冲突,如Ctrl+A, Ctrl+C等";
constexpr char kAbout[] = "        功能：快速隐藏桌面上打开的窗口。\r\n第二行";
// Set to a number of seconds, the look test keeps the window on the screen that long.
constexpr char kLookSecondsVariable[] = "HUSHPANE_REALISATION_LOOK_SECONDS";

// The models behind a small window like the program's: two pages, a group box with a check
// box, two radio buttons, two edit boxes and a button; a label, a disabled edit box and a
// read-only text on the second page. Every event is written to a log.
struct TestForm {
    controls::FocusScope focus;
    controls::PageControl pages{focus};
    controls::TabSheet options;
    controls::TabSheet hotkeys;
    controls::CheckBox mute{focus};
    controls::RadioGroup kinds;
    controls::RadioButton fileRadio{focus, kinds, true, true};
    controls::RadioButton webRadio{focus, kinds};
    controls::Edit path{focus};
    controls::Edit address{focus};
    controls::Button browse{focus};
    controls::Edit capture{focus, false};
    std::vector<std::string> events;

    TestForm() {
        pages.AddPage(options);
        pages.AddPage(hotkeys);
        options.OnShow = Logger("options show");
        options.OnHide = Logger("options hide");
        hotkeys.OnShow = Logger("hotkeys show");
        hotkeys.OnHide = Logger("hotkeys hide");
        mute.OnClick = Logger("mute click");
        fileRadio.OnClick = Logger("file click");
        webRadio.OnClick = Logger("web click");
        path.OnChange = Logger("path change");
        address.OnChange = Logger("address change");
        address.OnExit = Logger("address exit");
        browse.OnClick = Logger("browse click");
        browse.OnExit = Logger("browse exit");
        mute.OnExit = Logger("mute exit");
        address.OnKeyDown = [this](std::uint16_t key) {
            events.push_back("address down " + std::to_string(key));
        };
        address.OnKeyUp = [this](std::uint16_t key) {
            events.push_back("address up " + std::to_string(key));
        };
    }

    std::function<void()> Logger(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    controls::WindowLayout Layout() {
        using K = ControlKind;
        // Listed top to bottom as a designer places them, which is not their Tab order.
        // clang-format off
        return controls::WindowLayout{"Realisation test", kClientWidth, kClientHeight, {
            {K::PageControl, "Pages", nullptr, "", {1, 3, 352, 280}, 0, &pages},
            {K::Page, "Options", "Pages", "选项设置", {}, -1, nullptr},
            {K::Page, "Hotkeys", "Pages", "热键设置", {}, -1, nullptr},
            {K::GroupBox, "OptionsGroup", "Options", " 选项设置 ", {0, 8, 321, 193}, 0, nullptr},
            {K::CheckBox, "Mute", "OptionsGroup", "系统静音", {16, 18, 137, 25}, 0, &mute},
            {K::RadioButton, "File", "OptionsGroup", "文件", {30, 128, 49, 25}, 3, &fileRadio},
            {K::ReadOnlyEdit, "Path", "OptionsGroup", "", {80, 130, 193, 21}, 1, &path},
            {K::Button, "Browse", "OptionsGroup", "浏览", {275, 129, 41, 24}, 2, &browse},
            // Its right end runs under the edit box listed after it.
            {K::RadioButton, "Web", "OptionsGroup", "网页  http://", {30, 157, 91, 25}, 4,
             &webRadio},
            {K::Edit, "Address", "OptionsGroup", "", {116, 158, 157, 21}, 6, &address},
            {K::GroupBox, "KeyGroup", "Hotkeys", " 键盘 ", {8, 8, 305, 105}, 0, nullptr},
            {K::Edit, "Capture", "KeyGroup", "", {104, 48, 113, 21}, -1, &capture},
            {K::Label, "Hint", "KeyGroup", kHint, {34, 76, 263, 21}, -1, nullptr},
            {K::Memo, "About", "Hotkeys", kAbout, {8, 120, 305, 130}, 1, nullptr},
        }, &pages, &focus};
        // clang-format on
    }
};

// A window like the program's, whose messages go to the realisation it is given, as the
// program's window procedure hands them on.
class TestWindow : public win32::MessageWindow {
  public:
    TestWindow() {
        RECT frame{0, 0, kClientWidth, kClientHeight};
        AdjustWindowRectEx(&frame, kTestWindowStyle, FALSE, 0);
        Create({kTestWindowClass, GetModuleHandleW(nullptr), COLOR_BTNFACE}, L"Hushpane 控件",
               {0, kTestWindowStyle, 40, 40, frame.right - frame.left, frame.bottom - frame.top});
    }

    void RouteTo(win32::WindowRealisation* realisation) { realisation_ = realisation; }

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (LRESULT result = 0;
            realisation_ && realisation_->HandleMessage(message, wParam, lParam, result)) {
            return result;
        }
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }

    win32::WindowRealisation* realisation_ = nullptr;
};

std::wstring TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

bool IsChecked(HWND button) {
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool IsTabStop(HWND window) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_TABSTOP) != 0;
}

// A control's place within its parent's client area.
RECT PlaceInParent(HWND control) {
    RECT place;
    GetWindowRect(control, &place);
    MapWindowPoints(nullptr, GetParent(control), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

LOGFONTW FontOf(HWND control) {
    LOGFONTW font{};
    const auto handle = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    GetObjectW(handle, sizeof(font), &font);
    return font;
}

class ControlRealisationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window_ = CreateTestWindow();
        ASSERT_NE(window_, nullptr);
        layout_ = form_.Layout();
        realisation_ =
            std::make_unique<win32::WindowRealisation>(window_, GetModuleHandleW(nullptr), layout_);
        testWindow_->RouteTo(realisation_.get());
        ShowWindow(window_, SW_SHOW);
        SetForegroundWindow(window_);
        Pump();
        form_.events.clear();
    }

    void TearDown() override {
        // As in the program: the window goes first, its controls with it.
        if (window_) DestroyWindow(window_);
        realisation_.reset();
    }

    HWND Real(const char* name) const { return realisation_->ControlWindow(name); }

    // A new test window in place of the one before, which goes if it is still there.
    HWND CreateTestWindow() {
        testWindow_ = std::make_unique<TestWindow>();
        return testWindow_->Window();
    }

    // Runs the message loop as the program does, for a while.
    void Pump(std::chrono::milliseconds duration = std::chrono::milliseconds(100)) {
        const auto end = std::chrono::steady_clock::now() + duration;
        do {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (realisation_->TranslateNavigationKey(msg)) continue;
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < end);
    }

    // Real key strokes through the system's input queue.
    void Press(std::vector<WORD> keysHeld, WORD key) {
        std::vector<INPUT> inputs;
        auto add = [&inputs](WORD virtualKey, DWORD flags) {
            INPUT input{};
            input.type = INPUT_KEYBOARD;
            input.ki.wVk = virtualKey;
            input.ki.dwFlags = flags;
            inputs.push_back(input);
        };
        for (WORD held : keysHeld) add(held, 0);
        add(key, 0);
        add(key, KEYEVENTF_KEYUP);
        for (auto held = keysHeld.rbegin(); held != keysHeld.rend(); ++held) {
            add(*held, KEYEVENTF_KEYUP);
        }
        ASSERT_EQ(SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT)),
                  inputs.size());
        Pump(std::chrono::milliseconds(200));
    }

    void ClickTab(int index) {
        const HWND tabs = Real("Pages");
        RECT item{};
        ASSERT_TRUE(TabCtrl_GetItemRect(tabs, index, &item));
        const LPARAM centre =
            MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
        SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, centre);
        SendMessageW(tabs, WM_LBUTTONUP, 0, centre);
    }

    TestForm form_;
    controls::WindowLayout layout_;
    std::unique_ptr<TestWindow> testWindow_;
    HWND window_ = nullptr;
    std::unique_ptr<win32::WindowRealisation> realisation_;
};

TEST_F(ControlRealisationTest, ShowsCaptionsExactlyAndTheModelsStartingState) {
    struct Caption {
        const char* name;
        const wchar_t* shown;
    };
    const Caption captions[] = {
        {"OptionsGroup", L" 选项设置 "},
        {"Mute", L"系统静音"},
        {"File", L"文件"},
        {"Web", L"网页  http://"},
        {"Browse", L"浏览"},
        {"KeyGroup", L" 键盘 "},
        {"Hint", L"注意: 避免与系统热键冲突,如Ctrl+A, Ctrl+C等"},
        {"About", L"        功能：快速隐藏桌面上打开的窗口。\r\n第二行"},
    };
    for (const Caption& caption : captions) {
        EXPECT_EQ(TextOf(Real(caption.name)), caption.shown) << caption.name;
    }

    const wchar_t* tabTexts[] = {L"选项设置", L"热键设置"};
    for (int index = 0; index < 2; ++index) {
        wchar_t text[64] = {};
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        ASSERT_TRUE(TabCtrl_GetItem(Real("Pages"), index, &item));
        EXPECT_STREQ(text, tabTexts[index]);
    }

    EXPECT_TRUE(IsChecked(Real("File")));
    EXPECT_FALSE(IsChecked(Real("Web")));
    EXPECT_FALSE(IsChecked(Real("Mute")));
    EXPECT_FALSE(IsWindowEnabled(Real("Capture")));
    EXPECT_TRUE(IsWindowEnabled(Real("Address")));
}

TEST_F(ControlRealisationTest, EditBoxesStartWithTheirModelsText) {
    DestroyWindow(window_);
    window_ = CreateTestWindow();
    form_.address.SetText("www.example.com");
    const win32::WindowRealisation realisation(window_, GetModuleHandleW(nullptr), layout_);
    EXPECT_EQ(TextOf(realisation.ControlWindow("Address")), L"www.example.com");
}

TEST_F(ControlRealisationTest, ThePagesFirstShowingShowsTheSelectedPageOnce) {
    DestroyWindow(window_);
    TestForm form;
    form.pages.SelectPage(1);
    const controls::WindowLayout layout = form.Layout();
    window_ = CreateTestWindow();
    win32::WindowRealisation realisation(window_, GetModuleHandleW(nullptr), layout);
    testWindow_->RouteTo(&realisation);

    EXPECT_EQ(TabCtrl_GetCurSel(realisation.ControlWindow("Pages")), 1);
    ShowWindow(window_, SW_SHOW);
    ShowWindow(window_, SW_HIDE);
    ShowWindow(window_, SW_SHOW);
    EXPECT_EQ(form.events, std::vector<std::string>{"hotkeys show"});
    EXPECT_TRUE(IsWindowVisible(realisation.ControlWindow("Hotkeys")));
    EXPECT_FALSE(IsWindowVisible(realisation.ControlWindow("Options")));
    DestroyWindow(window_);
    window_ = nullptr;
}

TEST_F(ControlRealisationTest, PlacesControlsAtTheirDesignedPixels) {
    if (win32::WindowDpi(window_) != win32::kDesignDpi) GTEST_SKIP() << "not at 96 dpi";
    struct Place {
        const char* name;
        const char* parent;
        RECT bounds;
    };
    const Place places[] = {
        // Children of the page, offset by the group box they lie in: at 0,8 and at 8,8.
        {"Mute", "Options", {16, 26, 16 + 137, 26 + 25}},
        {"Capture", "Hotkeys", {112, 56, 112 + 113, 56 + 21}},
        {"About", "Hotkeys", {8, 120, 8 + 305, 120 + 130}},
    };
    for (const Place& place : places) {
        EXPECT_EQ(GetParent(Real(place.name)), Real(place.parent)) << place.name;
        const RECT actual = PlaceInParent(Real(place.name));
        EXPECT_TRUE(EqualRect(&place.bounds, &actual))
            << place.name << " at " << actual.left << "," << actual.top << " to " << actual.right
            << "," << actual.bottom;
    }

    // The pages lie below the tab buttons, inside the page control's bounds, so that the tab
    // control never paints over them.
    const RECT tabs = PlaceInParent(Real("Pages"));
    const RECT page = PlaceInParent(Real("Options"));
    EXPECT_EQ(tabs.left, 1);
    EXPECT_EQ(tabs.top, 3);
    EXPECT_GE(page.top, tabs.bottom);
    EXPECT_GT(page.bottom - page.top, 193);
    EXPECT_LE(page.bottom, 3 + 280);
    EXPECT_LE(page.right, 1 + 352);
}

TEST_F(ControlRealisationTest, AChangeOfResolutionRescalesControlsFontsAndWindow) {
    if (win32::WindowDpi(window_) != win32::kDesignDpi) GTEST_SKIP() << "not at 96 dpi";
    constexpr UINT kDoubleDpi = 2 * win32::kDesignDpi;
    RECT suggested{40, 40, 40 + 2 * kClientWidth, 40 + 2 * kClientHeight};
    SendMessageW(window_, WM_DPICHANGED, MAKEWPARAM(kDoubleDpi, kDoubleDpi),
                 reinterpret_cast<LPARAM>(&suggested));

    const RECT mute = PlaceInParent(Real("Mute"));
    const RECT expected{32, 52, 32 + 274, 52 + 50};
    EXPECT_TRUE(EqualRect(&mute, &expected));
    EXPECT_EQ(FontOf(Real("Mute")).lfHeight, -22);
    EXPECT_EQ(FontOf(Real("About")).lfHeight, -26);
    RECT window;
    GetWindowRect(window_, &window);
    EXPECT_EQ(window.right - window.left, 2 * kClientWidth);
    // The pages still lie below the (taller) tab buttons.
    EXPECT_GE(PlaceInParent(Real("Options")).top, PlaceInParent(Real("Pages")).bottom);
}

TEST_F(ControlRealisationTest, AControlListedLaterLiesOnTopWhereTwoOverlap) {
    // The radio button comes first in Tab order, so it lies over the edit box unless cut back.
    RECT web;
    RECT address;
    GetWindowRect(Real("Web"), &web);
    GetWindowRect(Real("Address"), &address);
    RECT overlap;
    ASSERT_TRUE(IntersectRect(&overlap, &web, &address));
    const POINT inOverlap{(overlap.left + overlap.right) / 2, (overlap.top + overlap.bottom) / 2};
    EXPECT_EQ(WindowFromPoint(inOverlap), Real("Address"));
    const POINT onRadioText{web.left + 20, (web.top + web.bottom) / 2};
    EXPECT_EQ(WindowFromPoint(onRadioText), Real("Web"));
    // The group box lies beneath everything on it.
    RECT mute;
    GetWindowRect(Real("Mute"), &mute);
    EXPECT_EQ(WindowFromPoint(POINT{mute.left + 5, mute.top + 5}), Real("Mute"));
}

TEST_F(ControlRealisationTest, FontsAreTheDesignedHeightsInAFaceThatShowsChinese) {
    if (win32::WindowDpi(window_) != win32::kDesignDpi) GTEST_SKIP() << "not at 96 dpi";
    for (const char* name : {"Pages", "Mute", "Address", "Browse", "Hint", "OptionsGroup"}) {
        EXPECT_EQ(FontOf(Real(name)).lfHeight, -11) << name;
    }
    EXPECT_EQ(FontOf(Real("About")).lfHeight, -13);

    // Every Chinese character of a caption has a glyph in the font the control draws with.
    const HWND mute = Real("Mute");
    const win32::WindowDC dc(mute);
    const HGDIOBJ old =
        SelectObject(dc.get(), reinterpret_cast<HFONT>(SendMessageW(mute, WM_GETFONT, 0, 0)));
    WORD glyphs[4] = {};
    ASSERT_EQ(GetGlyphIndicesW(dc.get(), L"系统静音", 4, glyphs, GGI_MARK_NONEXISTING_GLYPHS), 4u);
    SelectObject(dc.get(), old);
    for (WORD glyph : glyphs) EXPECT_NE(glyph, 0xFFFF);
}

TEST_F(ControlRealisationTest, CheckBoxClicksReachTheModelAndCodeChangesShowOnce) {
    SendMessageW(Real("Mute"), BM_CLICK, 0, 0);
    EXPECT_EQ(form_.events, std::vector<std::string>{"mute click"});
    EXPECT_TRUE(form_.mute.Checked());
    EXPECT_TRUE(IsChecked(Real("Mute")));

    form_.events.clear();
    form_.mute.SetChecked(false);
    EXPECT_FALSE(IsChecked(Real("Mute")));
    // The model's own click event, and none echoed back by the real control.
    EXPECT_EQ(form_.events, std::vector<std::string>{"mute click"});
}

TEST_F(ControlRealisationTest, RadioButtonsFollowTheModelsRules) {
    struct Step {
        const char* clicked;
        std::vector<std::string> events;
        bool fileChecked;
    };
    const Step steps[] = {
        // An unchecked one: its event; the other is unchecked without one.
        {"Web", {"web click"}, false},
        // A checked one: nothing.
        {"Web", {}, false},
        {"File", {"file click"}, true},
    };
    for (const Step& step : steps) {
        form_.events.clear();
        SendMessageW(Real(step.clicked), BM_CLICK, 0, 0);
        EXPECT_EQ(form_.events, step.events) << step.clicked;
        EXPECT_EQ(IsChecked(Real("File")), step.fileChecked) << step.clicked;
        EXPECT_EQ(IsChecked(Real("Web")), !step.fileChecked) << step.clicked;
        EXPECT_EQ(form_.fileRadio.Checked(), step.fileChecked) << step.clicked;
        // Only the checked one of the group is a tab stop.
        EXPECT_EQ(IsTabStop(Real("File")), step.fileChecked) << step.clicked;
        EXPECT_EQ(IsTabStop(Real("Web")), !step.fileChecked) << step.clicked;
    }

    form_.events.clear();
    form_.webRadio.SetChecked(true);
    EXPECT_TRUE(IsChecked(Real("Web")));
    EXPECT_FALSE(IsChecked(Real("File")));
    EXPECT_EQ(form_.events, std::vector<std::string>{"web click"});
}

TEST_F(ControlRealisationTest, TypingReachesTheModelInTheAnsiCodePage) {
    const HWND address = Real("Address");
    SendMessageW(address, WM_CHAR, 'a', 1);
    SendMessageW(address, WM_CHAR, 'b', 1);
    EXPECT_EQ(form_.address.Text(), "ab");
    EXPECT_EQ(form_.events, (std::vector<std::string>{"address change", "address change"}));

    if (GetACP() != kChineseCodePage) GTEST_SKIP() << "needs the Chinese code page";
    form_.events.clear();
    SetWindowTextW(address, kChineseWide);
    EXPECT_EQ(form_.address.Text(), kChineseAnsi);
    EXPECT_EQ(form_.events, std::vector<std::string>{"address change"});
}

TEST_F(ControlRealisationTest, TextsSetByCodeShowAndChangeOnce) {
    form_.address.SetText("abc");
    EXPECT_EQ(TextOf(Real("Address")), L"abc");
    EXPECT_EQ(form_.events, std::vector<std::string>{"address change"});

    // The user cannot type into the read-only one; code can still fill it.
    form_.events.clear();
    form_.path.SetText("C:\\a.txt");
    EXPECT_EQ(TextOf(Real("Path")), L"C:\\a.txt");
    EXPECT_EQ(form_.events, std::vector<std::string>{"path change"});

    if (GetACP() != kChineseCodePage) GTEST_SKIP() << "needs the Chinese code page";
    form_.events.clear();
    form_.address.SetText(kChineseAnsi);
    EXPECT_EQ(TextOf(Real("Address")), kChineseWide);
    EXPECT_EQ(form_.events, std::vector<std::string>{"address change"});
}

TEST_F(ControlRealisationTest, EnablingByCodeShows) {
    form_.browse.SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(Real("Browse")));
    form_.capture.SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(Real("Capture")));
}

TEST_F(ControlRealisationTest, TheFocusLeavingAnEditRaisesItsExitOnce) {
    SetFocus(Real("Address"));
    EXPECT_TRUE(form_.address.Focused());
    EXPECT_TRUE(form_.events.empty());

    SetFocus(Real("Browse"));
    EXPECT_EQ(form_.events, std::vector<std::string>{"address exit"});
    EXPECT_TRUE(form_.browse.Focused());

    // Moved by code: the real focus follows, and the real notification raises nothing more.
    form_.events.clear();
    form_.mute.SetFocus();
    EXPECT_EQ(GetFocus(), Real("Mute"));
    EXPECT_EQ(form_.events, std::vector<std::string>{"browse exit"});

    // The page control is a control like the others.
    form_.events.clear();
    SetFocus(Real("Pages"));
    EXPECT_TRUE(form_.pages.Focused());
    EXPECT_EQ(form_.events, std::vector<std::string>{"mute exit"});
}

TEST_F(ControlRealisationTest, AClickOnATabLeavesTheEditBoxBeforeThePagesChange) {
    SetFocus(Real("Address"));
    form_.events.clear();
    ClickTab(1);
    EXPECT_EQ(form_.events,
              (std::vector<std::string>{"address exit", "options hide", "hotkeys show"}));
    EXPECT_EQ(GetFocus(), Real("Pages"));
    EXPECT_TRUE(form_.pages.Focused());
    EXPECT_EQ(TabCtrl_GetCurSel(Real("Pages")), 1);
    EXPECT_TRUE(IsWindowVisible(Real("Hotkeys")));
}

TEST_F(ControlRealisationTest, AnExitHandlerThatOpensAWindowOfItsOwnRunsOnceAsATabIsClicked) {
    // As a message box does: another window is active while the handler runs, and the window
    // is active again when it returns.
    int exits = 0;
    form_.address.OnExit = [&] {
        ++exits;
        const HWND box = CreateWindowExW(0, L"Static", L"box", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                         500, 500, 200, 100, window_, nullptr, nullptr, nullptr);
        SetActiveWindow(box);
        DestroyWindow(box);
        SetActiveWindow(window_);
    };
    SetFocus(Real("Address"));
    form_.events.clear();
    ClickTab(1);
    Pump();
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(form_.events, (std::vector<std::string>{"options hide", "hotkeys show"}));
    EXPECT_EQ(GetFocus(), Real("Pages"));
    EXPECT_TRUE(form_.pages.Focused());
}

TEST_F(ControlRealisationTest, KeysReachTheEditBoxAlsoWithAltHeld) {
    const HWND address = Real("Address");
    constexpr LPARAM kAltHeld = LPARAM{1} << 29;
    SendMessageW(address, WM_SYSKEYDOWN, kKeyA, kAltHeld | 1);
    SendMessageW(address, WM_SYSKEYUP, kKeyA, kAltHeld | 1);
    SendMessageW(address, WM_KEYDOWN, VK_ESCAPE, 1);
    SendMessageW(address, WM_KEYUP, VK_ESCAPE, 1);
    EXPECT_EQ(form_.events, (std::vector<std::string>{"address down 65", "address up 65",
                                                      "address down 27", "address up 27"}));
}

TEST_F(ControlRealisationTest, RealKeyStrokesThroughTheMessageLoop) {
    SetFocus(Real("Address"));
    form_.events.clear();
    Press({VK_CONTROL, VK_MENU}, kKeyA);
    const std::vector<std::string> expected{"address down 17", "address down 18", "address down 65",
                                            "address up 65",   "address up 18",   "address up 17"};
    EXPECT_EQ(form_.events, expected);

    // Esc is the edit box's, not a command of the window.
    form_.events.clear();
    Press({}, VK_ESCAPE);
    EXPECT_EQ(form_.events, (std::vector<std::string>{"address down 27", "address up 27"}));
    EXPECT_TRUE(IsWindow(window_));
}

TEST_F(ControlRealisationTest, TabMovesThroughTheControlsInTabOrder) {
    const HWND pages = Real("Pages");
    SetFocus(pages);
    // The unchecked radio button is no tab stop; the disabled edit box on the hidden page is
    // out of reach.
    const std::vector<HWND> forward{Real("Mute"), Real("Path"),    Real("Browse"),
                                    Real("File"), Real("Address"), pages};
    for (HWND expected : forward) {
        Press({}, VK_TAB);
        EXPECT_EQ(GetFocus(), expected) << TextOf(expected).size();
    }
    Press({VK_SHIFT}, VK_TAB);
    EXPECT_EQ(GetFocus(), Real("Address"));
    // Leaving the edit box by the keyboard raises its exit too; Shift itself went down in it.
    form_.events.clear();
    Press({VK_SHIFT}, VK_TAB);
    EXPECT_EQ(GetFocus(), Real("File"));
    EXPECT_EQ(form_.events, (std::vector<std::string>{"address down 16", "address exit"}));
}

TEST_F(ControlRealisationTest, SelectingAPageHidesTheOldBeforeShowingTheNew) {
    ClickTab(1);
    EXPECT_EQ(form_.events, (std::vector<std::string>{"options hide", "hotkeys show"}));
    EXPECT_EQ(form_.pages.ActivePageIndex(), 1u);
    EXPECT_TRUE(IsWindowVisible(Real("Hotkeys")));
    EXPECT_FALSE(IsWindowVisible(Real("Options")));

    // The notification as the tab control sends it after a keyboard change.
    form_.events.clear();
    TabCtrl_SetCurSel(Real("Pages"), 0);
    NMHDR header{Real("Pages"), static_cast<UINT_PTR>(GetDlgCtrlID(Real("Pages"))),
                 static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(window_, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
    EXPECT_EQ(form_.events, (std::vector<std::string>{"hotkeys hide", "options show"}));
    EXPECT_TRUE(IsWindowVisible(Real("Options")));

    // Selected by code: the tabs follow.
    form_.events.clear();
    form_.pages.SelectPage(1);
    EXPECT_EQ(TabCtrl_GetCurSel(Real("Pages")), 1);
    EXPECT_TRUE(IsWindowVisible(Real("Hotkeys")));
    EXPECT_FALSE(IsWindowVisible(Real("Options")));
    EXPECT_EQ(form_.events, (std::vector<std::string>{"options hide", "hotkeys show"}));
}

TEST_F(ControlRealisationTest, ControlsGetTheirColours) {
    struct Colours {
        const char* name;
        UINT message;
        int background;
        COLORREF text;
    };
    const Colours table[] = {
        {"Mute", WM_CTLCOLORSTATIC, COLOR_BTNFACE, GetSysColor(COLOR_BTNTEXT)},
        {"Hint", WM_CTLCOLORSTATIC, COLOR_BTNFACE, GetSysColor(COLOR_BTNTEXT)},
        {"Browse", WM_CTLCOLORBTN, COLOR_BTNFACE, GetSysColor(COLOR_BTNTEXT)},
        // Read-only and disabled edit boxes ask as statics do, and stay in the window colour.
        {"Path", WM_CTLCOLORSTATIC, COLOR_WINDOW, GetSysColor(COLOR_WINDOWTEXT)},
        {"About", WM_CTLCOLORSTATIC, COLOR_BTNHIGHLIGHT, kMaroon},
    };
    const win32::WindowDC screen(nullptr);
    const win32::UniqueMemoryDC memory(CreateCompatibleDC(screen.get()));
    const HDC dc = memory.get();
    for (const Colours& colours : table) {
        const HWND control = Real(colours.name);
        const LRESULT brush =
            SendMessageW(GetParent(control), colours.message, reinterpret_cast<WPARAM>(dc),
                         reinterpret_cast<LPARAM>(control));
        EXPECT_EQ(reinterpret_cast<HBRUSH>(brush), GetSysColorBrush(colours.background))
            << colours.name;
        EXPECT_EQ(GetBkColor(dc), GetSysColor(colours.background)) << colours.name;
        EXPECT_EQ(GetTextColor(dc), colours.text) << colours.name;
    }
}

TEST_F(ControlRealisationTest, TheMemoIsReadOnlyScrollsAndTakesNoInputMethod) {
    const HWND memo = Real("About");
    const LONG_PTR style = GetWindowLongPtrW(memo, GWL_STYLE);
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & WS_VSCROLL);
    const HIMC context = ImmGetContext(memo);
    EXPECT_EQ(context, nullptr);
    if (context) ImmReleaseContext(memo, context);
}

TEST_F(ControlRealisationTest, TheFocusReturnsToItsControlWhenTheWindowIsActivatedAgain) {
    SetFocus(Real("Address"));
    const HWND other = CreateWindowExW(0, L"Static", L"other", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                       500, 500, 200, 100, nullptr, nullptr, nullptr, nullptr);
    SetActiveWindow(other);
    EXPECT_NE(GetFocus(), Real("Address"));
    form_.events.clear();
    SetActiveWindow(window_);
    EXPECT_EQ(GetFocus(), Real("Address"));
    EXPECT_TRUE(form_.events.empty());
    DestroyWindow(other);
}

TEST_F(ControlRealisationTest, ModelsOutliveTheWindowAndTheRealisation) {
    // The window goes first: the models' changes then show nowhere.
    DestroyWindow(window_);
    window_ = nullptr;
    form_.address.SetText("after the window");
    form_.mute.SetChecked(true);
    EXPECT_EQ(realisation_->ControlWindow("Address"), nullptr);

    // The realisation goes first: its controls go with it, and the models are on their own.
    window_ = CreateTestWindow();
    auto realisation =
        std::make_unique<win32::WindowRealisation>(window_, GetModuleHandleW(nullptr), layout_);
    const HWND address = realisation->ControlWindow("Address");
    realisation.reset();
    EXPECT_FALSE(IsWindow(address));
    form_.events.clear();
    form_.address.SetText("after the realisation");
    form_.pages.SelectPage(1);
    EXPECT_EQ(form_.events,
              (std::vector<std::string>{"address change", "options hide", "hotkeys show"}));
}

// Not a check: keeps the window on the screen for a look, or a screenshot, when asked.
TEST_F(ControlRealisationTest, StaysOnScreenForALookWhenAsked) {
    const char* seconds = std::getenv(kLookSecondsVariable);
    if (!seconds) GTEST_SKIP() << "set " << kLookSecondsVariable << " to look at the window";
    const auto half = std::chrono::milliseconds(std::atoi(seconds) * 500);
    form_.address.SetText("www.example.com");
    form_.path.SetText("C:\\Program Files\\a.txt");
    SetFocus(Real("Address"));
    Pump(half);
    form_.pages.SelectPage(1);
    Pump(half);
}

}  // namespace
}  // namespace hushpane
