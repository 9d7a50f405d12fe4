// The options page, worked with the mouse and keyboard: what the user chooses is saved into the
// settings files when the page is left, and an address too short to be one is refused.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "SettingsWindowTest.h"
#include "harness/Input.h"
#include "harness/MessageBoxProbe.h"
#include "harness/ProgramFacts.h"
#include "harness/SettingsWindowFacts.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

using namespace std::chrono_literals;

// Long enough for a box to have come up, had leaving the box opened one.
constexpr milliseconds kNoBoxPeriod = 1000ms;

class OptionsPageTest : public SettingsWindowTest {
  protected:
    // Ticks "open after hiding" and chooses a web page, which puts the cursor into the address
    // box.
    void ChooseWebPage() {
        EXPECT_FALSE(IsWindowEnabled(window_.fileChoice));
        EXPECT_FALSE(IsWindowEnabled(window_.webChoice));
        ASSERT_TRUE(ClickControl(window_.autoOpen));
        ASSERT_TRUE(WaitUntil([&] {
            return IsChecked(window_.autoOpen) && IsWindowEnabled(window_.fileChoice) &&
                   IsWindowEnabled(window_.webChoice);
        })) << "ticking the box did not make the choices of what to open available";
        ASSERT_TRUE(ClickControl(window_.webChoice));
        ASSERT_TRUE(WaitUntil([&] {
            return IsChecked(window_.webChoice) && IsWindowEnabled(window_.webBox) &&
                   FocusedWindowIn(window_.window) == window_.webBox;
        })) << "choosing a web page did not put the cursor into the address box";
    }

    void TypeAddress(const std::wstring& address) {
        ASSERT_TRUE(TypeText(address));
        ASSERT_TRUE(WaitUntil([&] { return ControlText(window_.webBox) == address; }))
            << "the address box shows \"" << win32::Narrow(ControlText(window_.webBox)) << "\"";
    }

    // Waits for the box that refuses the address, reads it and closes it with its OK button;
    // the address box is then empty.
    void CloseAddressRefusal() {
        const DWORD program = hushpane_->process().id();
        const HWND box = WaitForMessageBox(program);
        ASSERT_NE(box, nullptr) << "leaving the address box showed no message box";
        const MessageBoxContents contents = ReadMessageBox(box);
        EXPECT_EQ(contents.caption, kBoxCaption) << contents.Describe();
        EXPECT_EQ(contents.texts, std::vector<std::wstring>{page::kInvalidAddressText})
            << contents.Describe();
        ASSERT_TRUE(ClickControl(GetDlgItem(box, IDOK)));
        ASSERT_TRUE(WaitUntil([&] { return FindMessageBox(program) == nullptr; }))
            << "clicking OK did not close the box";
        EXPECT_TRUE(WaitUntil([&] { return ControlText(window_.webBox).empty(); }))
            << "the address box still shows \"" << win32::Narrow(ControlText(window_.webBox))
            << "\"";
    }
};

TEST_F(OptionsPageTest, ChoicesAreSavedIntoBothFilesWhenThePageIsLeft) {
    const std::wstring address = L"www.example.com";
    ASSERT_TRUE(ClickControl(window_.mute));
    ASSERT_TRUE(ClickControl(window_.hideFloating));
    EXPECT_TRUE(
        WaitUntil([&] { return IsChecked(window_.mute) && IsChecked(window_.hideFloating); }));
    ChooseWebPage();
    if (HasFatalFailure()) return;
    TypeAddress(address);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(window_.ShowPage(page::kHotkeyTab));
    std::string expected = shippedSettings_;
    expected.at(settings_file::kMuteAt) = settings_file::kOn;
    expected.at(settings_file::kHideFloatingAt) = settings_file::kOn;
    expected.at(settings_file::kAutoOpenAt) = settings_file::kOn;
    expected.at(settings_file::kAutoOpenKindAt) = settings_file::kOpenWebPage;
    ExpectFileBecomes(SettingsFile(), expected);
    ExpectFileBecomes(IniFile(), "[Dovavov]\r\nfile=\r\nweb=www.example.com\r\n");
}

struct AddressCase {
    const char* name;
    const wchar_t* typed;
    bool refused;
};

void PrintTo(const AddressCase& address, std::ostream* out) {
    *out << address.name;
}

class AddressLengthTest : public OptionsPageTest,
                          public testing::WithParamInterface<AddressCase> {};

TEST_P(AddressLengthTest, LeavingTheBoxRefusesAnAddressOfFewerThanSixCharacters) {
    ChooseWebPage();
    if (HasFatalFailure()) return;
    TypeAddress(GetParam().typed);
    if (HasFatalFailure()) return;

    // Anywhere else will do; the other choice is nearest.
    ASSERT_TRUE(ClickControl(window_.fileChoice));
    const DWORD program = hushpane_->process().id();
    if (!GetParam().refused) {
        EXPECT_TRUE(HoldsFor([&] { return FindMessageBox(program) == nullptr; }, kNoBoxPeriod))
            << ReadMessageBox(FindMessageBox(program)).Describe();
        EXPECT_EQ(ControlText(window_.webBox), GetParam().typed);
        return;
    }
    CloseAddressRefusal();
}

// The tab strip takes the focus like any other control, so leaving the address box for another
// page's tab checks the address before the options page is saved.
TEST_F(OptionsPageTest, ClickingAnotherPagesTabRefusesAShortAddressBeforeThePageIsSaved) {
    ChooseWebPage();
    if (HasFatalFailure()) return;
    TypeAddress(L"abc");
    if (HasFatalFailure()) return;

    const std::optional<int> hotkeyTab = FindTab(window_.tabs, page::kHotkeyTab);
    ASSERT_TRUE(hotkeyTab) << "no tab reads " << win32::Narrow(page::kHotkeyTab);
    const std::optional<POINT> tab = TabCentre(window_.tabs, *hotkeyTab);
    ASSERT_TRUE(tab && ClickAt(*tab));
    CloseAddressRefusal();
    if (HasFatalFailure()) return;

    EXPECT_TRUE(WaitUntil([&] {
        return SelectedTab(window_.tabs) == *hotkeyTab && IsWindowVisible(window_.customKey) &&
               !IsWindowVisible(window_.mute);
    })) << "the hotkey page did not show once the box was closed";
    std::string expected = shippedSettings_;
    expected.at(settings_file::kAutoOpenAt) = settings_file::kOn;
    expected.at(settings_file::kAutoOpenKindAt) = settings_file::kOpenNothing;
    ExpectFileBecomes(SettingsFile(), expected);
    ExpectFileBecomes(IniFile(), "[Dovavov]\r\nfile=\r\nweb=\r\n");
}

INSTANTIATE_TEST_SUITE_P(Addresses, AddressLengthTest,
                         testing::Values(AddressCase{"TwoCharacters", L"ab", true},
                                         AddressCase{"FiveCharacters", L"a.com", true},
                                         AddressCase{"SixCharacters", L"ab.com", false}),
                         [](const testing::TestParamInfo<AddressCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace hushpane::e2e
