#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/CheckBox.h"
#include "platform/controls/Edit.h"
#include "platform/controls/PageControl.h"
#include "platform/controls/RadioButton.h"

namespace hushpane::controls {
namespace {

// Records what a real window would have been told to show.
class RecordingView : public ControlView {
  public:
    std::vector<std::string>& shown;
    explicit RecordingView(std::vector<std::string>& log) : shown(log) {}
    void ShowEnabled(bool enabled) override { shown.push_back(enabled ? "enabled" : "disabled"); }
    void ShowChecked(bool checked) override { shown.push_back(checked ? "checked" : "unchecked"); }
    void ShowText(const std::string& text) override { shown.push_back("text " + text); }
    void TakeFocus() override { shown.push_back("focus"); }
};

struct CheckBoxCase {
    const char* name;
    bool initially;
    void (*act)(CheckBox&);
    bool finally;
    int clicks;
};

TEST(ControlModelTest, CheckBoxClickRunsWhenAndOnlyWhenTheStateChanges) {
    const CheckBoxCase cases[] = {
        {"code checks an unchecked box", false, [](CheckBox& b) { b.SetChecked(true); }, true, 1},
        {"code checks a checked box", true, [](CheckBox& b) { b.SetChecked(true); }, true, 0},
        {"code unchecks a checked box", true, [](CheckBox& b) { b.SetChecked(false); }, false, 1},
        {"code unchecks an unchecked box", false, [](CheckBox& b) { b.SetChecked(false); }, false,
         0},
        {"user clicks", false, [](CheckBox& b) { b.UserClick(); }, true, 1},
        {"user clicks twice", false,
         [](CheckBox& b) {
             b.UserClick();
             b.UserClick();
         },
         false, 2},
    };
    for (const CheckBoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        FocusScope scope;
        CheckBox box(scope);
        box.SetChecked(c.initially);
        int clicks = 0;
        box.OnClick = [&] { ++clicks; };
        c.act(box);
        EXPECT_EQ(box.Checked(), c.finally);
        EXPECT_EQ(clicks, c.clicks);
    }
}

TEST(ControlModelTest, RadioButtonClickRunsOnlyWhenItBecomesCheckedAndSiblingsStaySilent) {
    FocusScope scope;
    RadioGroup group;
    RadioButton first(scope, group, true, true);
    RadioButton second(scope, group);
    std::vector<std::string> events;
    first.OnClick = [&] { events.push_back("first"); };
    second.OnClick = [&] { events.push_back("second"); };

    first.SetChecked(true);  // already checked: nothing
    first.UserClick();       // a click on a checked button: nothing
    EXPECT_TRUE(events.empty());

    second.SetChecked(true);
    EXPECT_EQ(events, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(first.Checked());

    second.SetChecked(false);  // unchecking raises nothing
    EXPECT_FALSE(second.Checked());
    first.UserClick();
    EXPECT_EQ(events, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(second.Checked());
}

TEST(ControlModelTest, EditChangeRunsWhenTheTextChangesByCodeOrByTheUser) {
    FocusScope scope;
    Edit edit(scope);
    std::vector<std::string> log;
    RecordingView view(log);
    edit.AttachView(&view);
    int changes = 0;
    edit.OnChange = [&] { ++changes; };

    edit.SetText("abc");
    edit.SetText("abc");
    edit.UserTyped("abcd");  // the real box shows it already: nothing to mirror
    edit.UserTyped("abcd");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(edit.Text(), "abcd");
    EXPECT_EQ(log, (std::vector<std::string>{"text abc"}));
}

TEST(ControlModelTest, ExitRunsWhenTheFocusMovesToAnotherControl) {
    FocusScope scope;
    Edit edit(scope);
    Button button(scope);
    CheckBox box(scope);
    int exits = 0;
    edit.OnExit = [&] { ++exits; };

    edit.SetFocus();
    edit.SetFocus();  // staying put is no exit
    EXPECT_EQ(exits, 0);
    button.SetFocus();
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(button.Focused());

    edit.SetFocus();
    scope.FocusMovedTo(box);  // the user clicked the box in the real window
    EXPECT_EQ(exits, 2);
}

TEST(ControlModelTest, ChangesMadeByCodeReachTheRealWindow) {
    FocusScope scope;
    RadioGroup group;
    RadioButton radio(scope, group, false);
    RadioButton sibling(scope, group, true, true);
    std::vector<std::string> log;
    RecordingView view(log);
    RecordingView siblingView(log);
    radio.AttachView(&view);
    sibling.AttachView(&siblingView);

    radio.SetEnabled(true);
    radio.SetEnabled(true);
    radio.SetChecked(true);
    radio.SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"enabled", "unchecked", "checked", "focus"}));
}

TEST(ControlModelTest, PagesShowAndHideWithTheWindowAndTheSelection) {
    PageControl pages;
    TabSheet options;
    TabSheet hotkey;
    TabSheet about;
    std::vector<std::string> events;
    options.OnShow = [&] { events.push_back("options show"); };
    options.OnHide = [&] { events.push_back("options hide"); };
    hotkey.OnShow = [&] { events.push_back("hotkey show"); };
    hotkey.OnHide = [&] { events.push_back("hotkey hide"); };
    pages.AddPage(options);
    pages.AddPage(hotkey);
    pages.AddPage(about);

    EXPECT_FALSE(pages.IsShowing(options));
    pages.WindowShown();
    pages.WindowShown();  // restoring the window later shows nothing again
    EXPECT_TRUE(pages.IsShowing(options));
    pages.SelectPage(1);
    pages.SelectPage(1);
    pages.SelectPage(2);
    EXPECT_EQ(events, (std::vector<std::string>{"options show", "options hide", "hotkey show",
                                                "hotkey hide"}));
    EXPECT_TRUE(pages.IsShowing(about));
}

}  // namespace
}  // namespace hushpane::controls
