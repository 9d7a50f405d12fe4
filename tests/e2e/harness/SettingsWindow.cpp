/*
 * Locates the controls of the main window and switches between its pages by clicking tabs. Find
 * fills the handles from tables of member pointers, and ShowPage later uses those handles both to
 * click and to tell which page is showing, so Find has to run first. Controls with captions are
 * looked up before the boxes, whose search starts from the control beside them.
 */
#include "harness/SettingsWindow.h"

#include <commctrl.h>

#include <optional>

#include "harness/Input.h"
#include "harness/SettingsWindowFacts.h"
#include "harness/Wait.h"
#include "harness/WindowQueries.h"
#include "platform/win32/Utf.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kButtonClass[] = L"Button";
constexpr wchar_t kEditClass[] = L"Edit";

using Member = HWND SettingsWindow::*;

// One row of the lookup table: the member that receives the handle, and the class and caption that
// identify the control. A new captioned control needs only a member and a row.
struct Captioned {
    Member control;
    const wchar_t* className;
    const wchar_t* caption;
};

const Captioned kCaptioned[] = {
    {&SettingsWindow::mute, kButtonClass, page::kMuteCaption},
    {&SettingsWindow::startAtLogon, kButtonClass, page::kStartAtLogonCaption},
    {&SettingsWindow::hideFloating, kButtonClass, page::kHideFloatingCaption},
    {&SettingsWindow::autoOpen, kButtonClass, page::kAutoOpenCaption},
    {&SettingsWindow::fileChoice, kButtonClass, page::kOpenFileCaption},
    {&SettingsWindow::browse, kButtonClass, page::kBrowseCaption},
    {&SettingsWindow::webChoice, kButtonClass, page::kOpenWebPageCaption},
    {&SettingsWindow::defaultKey, kButtonClass, page::kDefaultKeyCaption},
    {&SettingsWindow::customKey, kButtonClass, page::kCustomKeyCaption},
    {&SettingsWindow::defaultMouse, kButtonClass, page::kDefaultMouseCaption},
};

// The boxes without a caption, named by the control on their left.
struct Beside {
    Member edit;
    Member label;
    const char* name;
};

const Beside kBeside[] = {
    {&SettingsWindow::fileBox, &SettingsWindow::fileChoice, "the file box"},
    {&SettingsWindow::webBox, &SettingsWindow::webChoice, "the address box"},
    {&SettingsWindow::keyBox, &SettingsWindow::customKey, "the hotkey box"},
};

// Each tab and a control that only its page has, which shows when the page does.
struct PageLandmark {
    const wchar_t* tab;
    Member landmark;
};

// ShowPage expects exactly one landmark to be visible, so each must sit on its own tab's page
// alone.
const PageLandmark kPages[] = {
    {page::kOptionsTab, &SettingsWindow::mute},
    {page::kHotkeyTab, &SettingsWindow::customKey},
    {page::kAboutTab, &SettingsWindow::about},
};

}  // namespace

std::string SettingsWindow::Find(HWND mainWindow, SettingsWindow& found) {
    // Clears handles left from an earlier search, so a control not found now stays null.
    found = SettingsWindow{};
    found.window = mainWindow;
    std::string missing;
    // Collects names separated by commas, with none before the first. The search goes on after a
    // miss, so one call reports everything that is absent.
    const auto note = [&missing](const std::string& what) {
        missing += (missing.empty() ? "" : ", ") + what;
    };
    found.tabs = FindDescendant(mainWindow,
                                [](HWND window) { return WindowClass(window) == WC_TABCONTROLW; });
    if (!found.tabs) note("the tab control");
    for (const Captioned& control : kCaptioned) {
        found.*control.control = FindControl(mainWindow, control.className, control.caption);
        if (!(found.*control.control)) note(win32::Narrow(control.caption));
    }
    for (const Beside& box : kBeside) {
        // Without its label a box cannot be searched for, so a missing label is reported together
        // with its box.
        if (found.*box.label) found.*box.edit = FindEditBeside(found.*box.label);
        if (!(found.*box.edit)) note(box.name);
    }
    // The other edit boxes are told apart from this one by ES_MULTILINE, as it has no caption to
    // go by.
    found.about = FindDescendant(mainWindow, [](HWND window) {
        return WindowClass(window) == kEditClass && HasStyle(window, ES_MULTILINE);
    });
    if (!found.about) note("the About text");
    return missing;
}

bool SettingsWindow::ShowPage(const std::wstring& tabCaption) const {
    const std::optional<int> index = FindTab(tabs, tabCaption);
    if (!index) return false;
    const std::optional<POINT> tab = TabCentre(tabs, *index);
    // The click goes to a point on the screen, as real input would, rather than selecting the tab
    // by message.
    if (!tab || !ClickAt(*tab)) return false;
    return WaitUntil([&] {
        // The selected tab alone is not enough: the pages may not have been swapped yet, so the
        // landmarks are checked too.
        if (SelectedTab(tabs) != *index) return false;
        for (const PageLandmark& each : kPages) {
            // For the hotkey tab, customKey must be visible while mute and about are not. The
            // captions are compared as text, since tabCaption is a wstring.
            if (IsWindowVisible(this->*each.landmark) != (each.tab == tabCaption)) return false;
        }
        return true;
    });
}

}  // namespace hushpane::e2e
