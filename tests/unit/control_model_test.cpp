/*
 * Drives the control models without a real window by playing both sides: code calls the setters,
 * and the User... methods stand in for what a window reports. The controls of a test share one
 * FocusScope, so moving the focus to one can run another's exit handler, and radio buttons also
 * share a RadioGroup. Handlers append to a log or bump a counter, and the tests compare the whole
 * log, so an extra event fails them as surely as a lost one. Handlers are mostly attached after
 * set-up, or the log is cleared, to keep set-up changes out of the result.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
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
    // Held by reference so that several views can write to one log, which makes the order of calls
    // across controls visible. The vector must outlive the view.
    std::vector<std::string>& shown;
    explicit RecordingView(std::vector<std::string>& log) : shown(log) {}
    void ShowEnabled(bool enabled) override { shown.push_back(enabled ? "enabled" : "disabled"); }
    void ShowChecked(bool checked) override { shown.push_back(checked ? "checked" : "unchecked"); }
    void ShowText(const std::string& text) override { shown.push_back("text " + text); }
    void TakeFocus() override { shown.push_back("focus"); }
};

// The act is a plain function pointer, so the lambdas in the table cannot capture and get the box
// passed to them.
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
        // Set before OnClick is attached: in the rows that start checked this is itself a change,
        // and would otherwise add one to the count.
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
    // The last argument makes this button start checked, so the set-up needs no SetChecked call.
    // The one before it is the enabled state.
    RadioButton first(scope, group, true, true);
    RadioButton second(scope, group);
    std::vector<std::string> events;
    first.OnClick = [&] { events.push_back("first"); };
    second.OnClick = [&] { events.push_back("second"); };

    first.SetChecked(true);  // already checked: nothing
    first.UserClick();       // a click on a checked button: nothing
    EXPECT_TRUE(events.empty());

    // The group unchecks the first button here. Its handler is attached, yet only "second" is
    // logged, so a sibling's loss of the check is silent.
    second.SetChecked(true);
    EXPECT_EQ(events, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(first.Checked());

    second.SetChecked(false);  // unchecking raises nothing
    EXPECT_FALSE(second.Checked());
    // Neither button is checked at this point, so the click is a change and raises the event,
    // unlike the same click earlier in the test.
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

    // The first call changes "" to "abc": one change and one line in the view. The repeat does
    // nothing. Typing "abcd" is the second change but adds no line, and its repeat again does
    // nothing, which gives 2 changes and 1 line.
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
    // Here the window reports a move that has already happened, instead of code asking for one.
    // The control that had the focus must hear of its exit either way, so the count goes from 1 to
    // 2.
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
    // Both views write to the same log, so the sibling's "unchecked" can be seen to come before
    // the radio button's own "checked".
    RecordingView siblingView(log);
    radio.AttachView(&view);
    sibling.AttachView(&siblingView);

    // The button was built disabled, so the first call is a change and the second is not. Only one
    // "enabled" is logged.
    radio.SetEnabled(true);
    radio.SetEnabled(true);
    radio.SetChecked(true);
    radio.SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"enabled", "unchecked", "checked", "focus"}));
}

TEST(ControlModelTest, PagesShowAndHideWithTheWindowAndTheSelection) {
    FocusScope scope;
    PageControl pages(scope);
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

    // The first page added is the selected one, but a page counts as showing only once the window
    // has been shown.
    EXPECT_FALSE(pages.IsShowing(options));
    pages.WindowShown();
    pages.WindowShown();  // restoring the window later shows nothing again
    EXPECT_TRUE(pages.IsShowing(options));
    // Moving from 0 to 1 hides the old page before it shows the new one, and the repeat adds
    // nothing. Moving to 2 logs only the hide, because the about page has no handlers, which must
    // be allowed.
    pages.SelectPage(1);
    pages.SelectPage(1);
    pages.SelectPage(2);
    EXPECT_EQ(events, (std::vector<std::string>{"options show", "options hide", "hotkey show",
                                                "hotkey hide"}));
    EXPECT_TRUE(pages.IsShowing(about));
}

struct PageSelectionCase {
    const char* name;
    // Where the focus is before: on the address box, or already on the tabs.
    bool tabsFocused;
    // While this is false a change of page moves the index but runs no show or hide handler.
    bool windowShown;
    // The user clicks the tab; otherwise code selects the page.
    bool clicked;
    std::size_t page;
    std::vector<std::string> events;
};

TEST(ControlModelTest, AClickOnATabTakesTheFocusFromTheControlThatHadItBeforeThePagesChange) {
    // clang-format off
    const PageSelectionCase cases[] = {
        {"another page's tab", false, true, true, 1, {"exit", "options hide", "hotkey show"}},
        {"the showing page's tab", false, true, true, 0, {"exit"}},
        {"a tab with the tabs focused", true, true, true, 1, {"options hide", "hotkey show"}},
        {"a tab before the window first shows", false, false, true, 1, {"exit"}},
        {"a page selected by code", false, true, false, 1, {"options hide", "hotkey show"}},
    };
    // clang-format on
    for (const PageSelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        FocusScope scope;
        PageControl pages(scope);
        Edit address(scope);
        TabSheet options;
        TabSheet hotkey;
        std::vector<std::string> events;
        address.OnExit = [&] { events.push_back("exit"); };
        options.OnHide = [&] { events.push_back("options hide"); };
        hotkey.OnShow = [&] { events.push_back("hotkey show"); };
        pages.AddPage(options);
        pages.AddPage(hotkey);
        // Comes before the focus is placed and the page is changed. The first page's show leaves
        // no trace, since no OnShow is attached to it here.
        if (c.windowShown) pages.WindowShown();
        if (c.tabsFocused) {
            // Nothing holds the focus yet, so neither this nor the other branch logs an exit
            // during set-up.
            pages.SetFocus();
        } else {
            address.SetFocus();
        }

        if (c.clicked) {
            // A click first takes the focus and then changes the page, so "exit" leads the log.
            // With page 0 already selected, only the "exit" remains.
            pages.UserClickTab(c.page);
        } else {
            pages.SelectPage(c.page);
        }
        EXPECT_EQ(events, c.events);
        // The index must follow even in the row where the window has not been shown yet.
        EXPECT_EQ(pages.ActivePageIndex(), c.page);
        // Code leaves the focus where it was.
        EXPECT_EQ(pages.Focused(), c.clicked || c.tabsFocused);
    }
}

TEST(ControlModelTest, AnExitHandlerThatShowsAMessageLetsThePageChangeGoOn) {
    FocusScope scope;
    PageControl pages(scope);
    Edit address(scope);
    TabSheet options;
    TabSheet hotkey;
    pages.AddPage(options);
    pages.AddPage(hotkey);
    pages.WindowShown();
    std::vector<std::string> log;
    RecordingView tabsView(log);
    // Attached after the window is shown, so the log starts empty. The address box gets no view,
    // so emptying it leaves no line of its own.
    pages.AttachView(&tabsView);
    // As the options page's handler does with an address too short: a message, then the box
    // emptied, which the page's hide handler then sees.
    address.OnExit = [&] {
        log.push_back("message");
        address.SetText("");
    };
    // The text is read when the page hides, not now. That is how the log proves that the exit
    // handler had already emptied the box.
    options.OnHide = [&] { log.push_back("options hide, address \"" + address.Text() + "\""); };
    address.SetFocus();
    address.UserTyped("abc");

    // The exit handler runs first, then the tabs take the focus in the window, and the page
    // changes last. Changing the text inside the handler must not stop the remaining two steps.
    pages.UserClickTab(1);
    EXPECT_EQ(log, (std::vector<std::string>{"message", "focus", "options hide, address \"\""}));
    EXPECT_TRUE(pages.IsShowing(hotkey));
}

TEST(ControlModelTest, WhatTheUserDoesReachesEachKindThroughItsBaseControl) {
    FocusScope scope;
    CheckBox box(scope);
    RadioGroup group;
    RadioButton radio(scope, group);
    Button button(scope);
    Edit edit(scope);
    PageControl pages(scope);
    TabSheet first;
    TabSheet second;
    pages.AddPage(first);
    pages.AddPage(second);
    std::vector<std::string> events;
    box.OnClick = [&] { events.push_back("box click"); };
    radio.OnClick = [&] { events.push_back("radio click"); };
    button.OnClick = [&] { events.push_back("button click"); };
    edit.OnChange = [&] { events.push_back("edit change"); };
    edit.OnKeyDown = [&](std::uint16_t key) { events.push_back("down " + std::to_string(key)); };
    edit.OnKeyUp = [&](std::uint16_t key) { events.push_back("up " + std::to_string(key)); };
    edit.SetText("www.example.com");
    // Drops the "edit change" that the SetText above has just logged.
    events.clear();

    // Every kind hears everything the real controls can report; each takes up its own part.
    for (Control* control : std::initializer_list<Control*>{&box, &radio, &button, &edit, &pages}) {
        // Called through the base type, so a control that has no use for a report must ignore it
        // quietly. The log order follows the order of the list, with three entries from the edit
        // box.
        control->UserClick();
        control->UserTyped("typed");
        control->UserKeyDown(65);
        control->UserKeyUp(65);
        control->UserClickTab(1);
    }
    EXPECT_EQ(events, (std::vector<std::string>{"box click", "radio click", "button click",
                                                "edit change", "down 65", "up 65"}));
    EXPECT_EQ(pages.ActivePageIndex(), 1u);

    // And what the real controls start with.
    EXPECT_TRUE(static_cast<Control&>(box).Checked());
    EXPECT_TRUE(static_cast<Control&>(radio).Checked());
    EXPECT_FALSE(static_cast<Control&>(button).Checked());
    // Only the kind with a text of its own returns one. The others return nullopt, which differs
    // from an empty text.
    EXPECT_EQ(static_cast<Control&>(edit).OwnAnsiText(), std::optional<std::string>("typed"));
    EXPECT_EQ(static_cast<Control&>(button).OwnAnsiText(), std::nullopt);
    EXPECT_EQ(static_cast<Control&>(pages).OwnAnsiText(), std::nullopt);
}

}  // namespace
}  // namespace hushpane::controls
