// The adapters behind a taskbar that draws its notification icons itself, against the desktop's
// own shell: the session's Wine desktop shows such a taskbar, and e2e_tray_icons.exe puts two
// real icons on it and writes the entries Windows 11's shell keeps of them. What the shell draws
// is looked at as a user sees it, by the icons' colours.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "harness/Input.h"
#include "harness/Paths.h"
#include "harness/TaskbarIcons.h"
#include "harness/TrayIconsProgram.h"
#include "harness/Wait.h"
#include "platform/win32/HwndConversion.h"
#include "platform/win32/Owners.h"
#include "platform/win32/Utf.h"
#include "platform/win32/Win32NotificationArea.h"
#include "platform/win32/Win32NotifyIconList.h"
#include "platform/win32/Win32ShellNotifyIcons.h"
#include "platform/win32/Win32WindowManager.h"
#include "programs/TrayIconsFacts.h"

namespace hushpane {

// Failures print the values rather than their bytes. gtest looks for these in the types' own
// namespace; static keeps them this file's.
static void PrintTo(const NotifyIconListEntry& entry, std::ostream* out) {
    *out << "{path " << testing::PrintToString(entry.executablePath) << ", uid "
         << testing::PrintToString(entry.uid) << ", guid " << testing::PrintToString(entry.iconGuid)
         << ", tooltip " << testing::PrintToString(entry.tooltip) << ", promoted "
         << testing::PrintToString(entry.promoted) << "}";
}

static void PrintTo(const TrayButton& button, std::ostream* out) {
    *out << "{text " << testing::PrintToString(button.text) << (button.hidden ? ", hidden" : "");
    if (button.icon) {
        *out << ", window " << button.icon->window << ", uid " << button.icon->uid << ", guid \""
             << button.icon->guid << "\", executable " << button.icon->executable;
    }
    *out << "}";
}

namespace {

using namespace trayicons;

constexpr UINT kChineseCodePage = 936;
// Long enough for the taskbar to have repainted after a request that should have changed nothing.
constexpr e2e::milliseconds kRepaintPeriod{500};

std::wstring ListPath(const std::wstring& entry) {
    return std::wstring(kNotifyIconSettingsKey) + L"\\" + entry;
}

bool ListExists() {
    HKEY opened = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, kNotifyIconSettingsKey, 0, KEY_READ, &opened) !=
        ERROR_SUCCESS) {
        return false;
    }
    RegCloseKey(opened);
    return true;
}

// Entries of the shell's list, by their keys' names, removed when the object goes, and the
// list's own key with them if it was not there before: every test of the run shares the prefix,
// and a later one must find the list as it was.
class ListEntries {
  public:
    explicit ListEntries(std::vector<std::wstring> names)
        : names_(std::move(names)), listExisted_(ListExists()) {}
    ~ListEntries() {
        for (const std::wstring& name : names_) {
            RegDeleteTreeW(HKEY_CURRENT_USER, ListPath(name).c_str());
        }
        // Refused while an entry of someone else's is in it, which then stays.
        if (!listExisted_) RegDeleteKeyW(HKEY_CURRENT_USER, kNotifyIconSettingsKey);
    }
    ListEntries(const ListEntries&) = delete;
    ListEntries& operator=(const ListEntries&) = delete;

  private:
    std::vector<std::wstring> names_;
    bool listExisted_;
};

// A value of an entry as it was stored: text as REG_SZ, a number as REG_DWORD.
struct StoredValue {
    const wchar_t* name;
    std::variant<std::wstring, DWORD> data;
};

bool WriteEntry(const std::wstring& name, const std::vector<StoredValue>& values) {
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, ListPath(name).c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                        nullptr, &opened, nullptr) != ERROR_SUCCESS) {
        return false;
    }
    const win32::UniqueRegistryKey key(opened);
    for (const StoredValue& value : values) {
        LSTATUS status = ERROR_SUCCESS;
        if (const auto* text = std::get_if<std::wstring>(&value.data)) {
            status = RegSetValueExW(key.get(), value.name, 0, REG_SZ,
                                    reinterpret_cast<const BYTE*>(text->c_str()),
                                    static_cast<DWORD>((text->size() + 1) * sizeof(wchar_t)));
        } else {
            const DWORD number = std::get<DWORD>(value.data);
            status = RegSetValueExW(key.get(), value.name, 0, REG_DWORD,
                                    reinterpret_cast<const BYTE*>(&number), sizeof(number));
        }
        if (status != ERROR_SUCCESS) return false;
    }
    return true;
}

struct ListCase {
    const char* name;
    const wchar_t* entry;
    std::vector<StoredValue> stored;
    // Its path tells it from the other entries the list may hold.
    NotifyIconListEntry expected;
};

TEST(ShellDrawnIconListTest, ReadsEachEntryOfTheCurrentUsersListWithItsValuesTyped) {
    if (GetACP() != kChineseCodePage) GTEST_SKIP() << "needs the Chinese ANSI code page";
    const ListCase cases[] = {
        // The path in UTF-8 like every path of ours, the tooltip in GBK like a button's text.
        {"plain path",
         L"HushpaneWinTest plain",
         {{L"ExecutablePath", L"C:\\Program Files\\测试\\plain.exe"},
          {L"UID", DWORD{7}},
          {L"InitialTooltip", L"音量 7"},
          {L"IsPromoted", DWORD{1}}},
         {"C:\\Program Files\\\xe6\xb5\x8b\xe8\xaf\x95\\plain.exe", 7, std::nullopt,
          "\xd2\xf4\xc1\xbf 7", 1}},
        {"missing UID",
         L"HushpaneWinTest no uid",
         {{L"ExecutablePath", L"C:\\Tools\\no-uid.exe"},
          {L"InitialTooltip", L"No number"},
          {L"IsPromoted", DWORD{0}}},
         {"C:\\Tools\\no-uid.exe", std::nullopt, std::nullopt, "No number", 0}},
        {"UID stored as text",
         L"HushpaneWinTest text uid",
         {{L"ExecutablePath", L"C:\\Tools\\text-uid.exe"}, {L"UID", L"5"}},
         {"C:\\Tools\\text-uid.exe", std::nullopt, std::nullopt, std::nullopt, std::nullopt}},
        // The shell names the program's folder by its known folder's id.
        {"GUID icon",
         L"HushpaneWinTest guid",
         {{L"ExecutablePath", L"{6D809377-6AF0-444B-8957-A3773F02200E}\\Vendor\\guid.exe"},
          {L"IconGuid", L"{0B7A9B4E-2F3C-4D5A-9E8F-1A2B3C4D5E6F}"},
          {L"InitialTooltip", L"Named by its GUID"}},
         {"{6D809377-6AF0-444B-8957-A3773F02200E}\\Vendor\\guid.exe", std::nullopt,
          "{0B7A9B4E-2F3C-4D5A-9E8F-1A2B3C4D5E6F}", "Named by its GUID", std::nullopt}},
    };
    std::vector<std::wstring> names;
    for (const ListCase& c : cases) names.push_back(c.entry);
    const ListEntries written(names);
    for (const ListCase& c : cases) ASSERT_TRUE(WriteEntry(c.entry, c.stored)) << c.name;

    const std::optional<std::vector<NotifyIconListEntry>> read =
        win32::Win32NotifyIconList().ReadEntries();
    ASSERT_TRUE(read.has_value());
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto ours = [&](const NotifyIconListEntry& entry) {
            return entry.executablePath == c.expected.executablePath;
        };
        EXPECT_EQ(std::count_if(read->begin(), read->end(), ours), 1);
        const auto found = std::find_if(read->begin(), read->end(), ours);
        if (found != read->end()) {
            EXPECT_EQ(*found, c.expected);
        }
    }
}

// A window of this test's own, which has never added an icon.
class IconlessWindow {
  public:
    IconlessWindow()
        : window_(CreateWindowExW(0, L"Static", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr,
                                  nullptr)) {}
    ~IconlessWindow() { DestroyWindow(window_); }
    IconlessWindow(const IconlessWindow&) = delete;
    IconlessWindow& operator=(const IconlessWindow&) = delete;

    HWND hwnd() const { return window_; }

  private:
    HWND window_;
};

// Both icons of e2e_tray_icons.exe on the desktop's taskbar. The program is closed at the end,
// which takes its icons away, and the entries it wrote go after it.
class ShellDrawnTrayTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(program_.process().started())
            << "could not start it: error " << program_.process().startError();
        ASSERT_TRUE(program_.WaitUntilReady()) << "its windows or its entries never came";
        window_ = program_.window();
        messageWindow_ = program_.messageWindow();
        ASSERT_TRUE(e2e::WaitForTaskbarIcon(kWindowIconColour)) << "no red icon on the taskbar";
        ASSERT_TRUE(e2e::WaitForTaskbarIcon(kMessageWindowIconColour))
            << "no blue icon on the taskbar";
    }

    // Named as the shell's list names it: by the path the program runs from.
    ShellDrawnIcon IconOf(HWND window, UINT uid) const {
        return {win32::FromHwnd(window), uid, "",
                win32::Narrow((e2e::OwnFolder() / kProgramFile).wstring())};
    }

    e2e::TrayIconsProgram program_;
    // Its top-level window, never shown, holds the red icon.
    HWND window_ = nullptr;
    // Its message-only window holds the blue one.
    HWND messageWindow_ = nullptr;
};

TEST_F(ShellDrawnTrayTest, TheShellSaysItHoldsAnIconOnlyForTheWindowAndNumberThatAddedIt) {
    const IconlessWindow iconless;
    ASSERT_NE(iconless.hwnd(), nullptr);
    struct Case {
        const char* name;
        HWND window;
        UINT uid;
        bool held;
    };
    const Case cases[] = {
        {"message-only window, its icon", messageWindow_, kMessageWindowIconId, true},
        {"top-level window, its icon", window_, kWindowIconId, true},
        {"top-level window, the other window's number", window_, kMessageWindowIconId, false},
        {"message-only window, the other window's number", messageWindow_, kWindowIconId, false},
        {"a window that holds no icon", iconless.hwnd(), kWindowIconId, false},
    };
    win32::Win32ShellNotifyIcons shell;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShellDrawnIcon icon = IconOf(c.window, c.uid);
        EXPECT_EQ(shell.Holds(icon), c.held);
        // Showing an icon that is shown already: the shell refuses it as it refuses the probe.
        EXPECT_EQ(shell.SetHidden(icon, false), c.held);
        // Wine's shell has no rectangles for its icons: that must not read as hidden by the
        // icon's program, or the icon would be left out of every hide.
        EXPECT_EQ(shell.IsDisplayed(icon), std::nullopt);
    }
    EXPECT_TRUE(e2e::HoldsFor(
        [] {
            return e2e::FindTaskbarIcon(kWindowIconColour) &&
                   e2e::FindTaskbarIcon(kMessageWindowIconColour);
        },
        kRepaintPeriod))
        << "a probe changed what the taskbar shows";
}

TEST_F(ShellDrawnTrayTest, TheMessageOnlyWindowsAreListedWithoutTheTopLevelOnes) {
    std::vector<WindowHandle> listed;
    win32::Win32WindowManager().EnumerateMessageOnlyWindows(
        [&](WindowHandle window) { listed.push_back(window); });
    EXPECT_EQ(std::count(listed.begin(), listed.end(), win32::FromHwnd(messageWindow_)), 1);
    EXPECT_EQ(std::count(listed.begin(), listed.end(), win32::FromHwnd(window_)), 0);
}

TEST_F(ShellDrawnTrayTest, WithoutAToolbarAPassListsTheIconsOfTheShellsListOnTheirWindows) {
    win32::Win32NotificationArea area;
    const NotificationAreaWindows windows = area.FindWindows();
    ASSERT_NE(windows.taskbar, kNoWindow);
    ASSERT_EQ(windows.toolbar, kNoWindow) << "the desktop's taskbar draws its icons itself";

    std::vector<TrayButton> listed = area.BeginPass(windows)->ListButtons();
    // In the list's order, which says nothing of the taskbar's.
    std::sort(listed.begin(), listed.end(), [](const TrayButton& a, const TrayButton& b) {
        return a.icon.value_or(ShellDrawnIcon{}).uid < b.icon.value_or(ShellDrawnIcon{}).uid;
    });
    EXPECT_EQ(listed,
              (std::vector<TrayButton>{
                  {0, win32::NarrowToAnsi(kWindowIconTip), false, IconOf(window_, kWindowIconId)},
                  {0, win32::NarrowToAnsi(kMessageWindowIconTip), false,
                   IconOf(messageWindow_, kMessageWindowIconId)},
              }));
}

TEST_F(ShellDrawnTrayTest, AnIconHiddenByItsStateGoesFromTheTaskbarAndComesBackClickable) {
    struct Case {
        const char* name;
        UINT uid;
        COLORREF colour;
        COLORREF otherColour;
    };
    const Case cases[] = {
        {"top-level window's icon", kWindowIconId, kWindowIconColour, kMessageWindowIconColour},
        {"message-only window's icon", kMessageWindowIconId, kMessageWindowIconColour,
         kWindowIconColour},
    };
    win32::Win32NotificationArea area;
    const NotificationAreaWindows windows = area.FindWindows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ShellDrawnIcon> icon;
        {
            // As a hide press does: the icon as the pass lists it.
            const std::unique_ptr<NotificationAreaPass> hide = area.BeginPass(windows);
            for (const TrayButton& button : hide->ListButtons()) {
                if (button.icon && button.icon->uid == c.uid) icon = button.icon;
            }
            ASSERT_TRUE(icon.has_value()) << "not listed";
            EXPECT_TRUE(hide->SetIconHidden(*icon, true));
        }
        EXPECT_TRUE(e2e::WaitUntilTaskbarIconGone(c.colour)) << "still drawn once hidden";
        EXPECT_TRUE(e2e::FindTaskbarIcon(c.otherColour)) << "the other icon went too";

        EXPECT_TRUE(area.BeginPass(windows)->SetIconHidden(*icon, false));
        const std::optional<POINT> shown = e2e::WaitForTaskbarIcon(c.colour);
        ASSERT_TRUE(shown.has_value()) << "not drawn again once shown";
        ASSERT_TRUE(e2e::ClickAt(*shown));
        EXPECT_TRUE(e2e::WaitUntil([&] { return program_.Clicks(c.uid) == 1; }))
            << "the click did not reach the program; clicks: " << program_.Clicks(c.uid);
    }
}

}  // namespace
}  // namespace hushpane
