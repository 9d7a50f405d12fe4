/*
 * Exercises the options page against fake dialogs, files and message boxes, and checks how its
 * controls and Settings follow each other. Check boxes write their setting at once. The auto-open
 * part is a chain: CheckBox13 enables the two radio buttons, the chosen one enables and focuses
 * its own controls, and the path or address text then decides AutoOpenKind. Focus matters as well,
 * since leaving the address box runs a length check that can show a message and empty the box.
 * Hiding the page settles the kind a last time and saves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings/OptionsPage.h"
#include "tests/fakes/FakeCodePage.h"
#include "tests/fakes/FakeFileDialogs.h"
#include "tests/fakes/FakeFiles.h"
#include "tests/fakes/FakeMessageBoxes.h"

namespace hushpane {
namespace {

// Handed out by the owner callback alone; no expectation below depends on its value.
constexpr WindowHandle kOwner = 0x4242;

// The page holds references to the fakes and settings, and its callbacks write to shortcutUpdates
// and saves, so it comes after all of them.
class OptionsPageTest : public ::testing::Test {
  protected:
    fake::CallLog log;
    fake::FakeMessageBoxes boxes{log};
    fake::FakeFileDialogs dialogs;
    fake::FakeFiles files{log};
    fake::FakeCodePage codePage;
    controls::FocusScope focus;
    Settings settings;
    // Holds the argument of each shortcut callback in call order. An empty list therefore means
    // the shortcut was left alone, which differs from a call with false.
    std::vector<bool> shortcutUpdates;
    int saves = 0;
    OptionsPage page{focus,
                     settings,
                     {boxes, dialogs, files, codePage, "Hushpane"},
                     {[this](bool checked) -> std::uint8_t {
                          shortcutUpdates.push_back(checked);
                          return checked ? 1 : 0;
                      },
                      [this] {
                          ++saves;
                          return SettingsFileOutcome();
                      },
                      [] { return kOwner; }}};

    // Texts come in the order the boxes were shown, so comparing the whole list also catches a
    // message too many.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& box : boxes.shown) texts.push_back(box.text);
        return texts;
    }
    // Comparing the five flags as one value means a control that is enabled by mistake fails a
    // check meant for another one. The order in the braces is radio6, radio7, edit1, button1,
    // edit2.
    struct Enabling {
        bool radio6, radio7, edit1, button1, edit2;
        bool operator==(const Enabling&) const = default;
    };
    Enabling Enabled() const {
        return {page.RadioButton6.Enabled(), page.RadioButton7.Enabled(), page.Edit1.Enabled(),
                page.Button1.Enabled(), page.Edit2.Enabled()};
    }
};

// radio6 and radio7 serve twice: as the expected checked state and as the expected focus, on
// Button1 for a file and on Edit2 for a web page.
struct FirstShowingCase {
    const char* name;
    Settings loaded;
    const char* file;
    const char* web;
    std::vector<bool> shortcutUpdates;
    bool radio6;
    bool radio7;
};

// Showing the page has to run the click of an option that is on. AutoStart = 1 thus gives one
// shortcut update with true, while AutoStart = 0 gives no update at all, not one with false.
TEST_F(OptionsPageTest, FirstShowingMirrorsTheSettingsAndRunsTheClicksOfTheOptionsThatAreOn) {
    const FirstShowingCase cases[] = {
        {"everything off", {}, "", "", {}, false, false},
        {"start at logon rewrites the shortcut", {.AutoStart = 1}, "", "", {true}, false, false},
        {"auto-open a file focuses Browse",
         {.AutoOpen = 1, .AutoOpenKind = kOpenFile},
         "C:\\a.txt",
         "",
         {},
         true,
         false},
        {"auto-open a web page focuses the address",
         {.AutoOpen = 1, .AutoOpenKind = kOpenWebPage},
         "",
         "example.com",
         {},
         false,
         true},
        {"auto-open with kind 0 chooses nothing", {.AutoOpen = 1}, "", "", {}, false, false},
    };
    for (const FirstShowingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The first showing happens once in the life of a page, so each case builds its own. The
        // fixture's dialogs, files and code page can be shared because no case browses.
        fake::CallLog localLog;
        fake::FakeMessageBoxes localBoxes{localLog};
        controls::FocusScope localFocus;
        Settings localSettings = c.loaded;
        std::vector<bool> updates;
        OptionsPage local{localFocus,
                          localSettings,
                          {localBoxes, dialogs, files, codePage, "Hushpane"},
                          {[&](bool checked) -> std::uint8_t {
                               updates.push_back(checked);
                               return checked ? 1 : 0;
                           },
                           [] { return SettingsFileOutcome(); }, [] { return kOwner; }}};
        // The texts go in before the page is shown because the radio button's click looks at them
        // when it decides the kind.
        local.Edit1.SetText(c.file);
        local.Edit2.SetText(c.web);
        // A change of the address can rewrite AutoOpenKind. Without this line the showing could
        // start from a kind the case never loaded.
        localSettings.AutoOpenKind = c.loaded.AutoOpenKind;  // as loaded, after the texts

        local.TabSheet2.OnShow();
        EXPECT_EQ(local.CheckBox11.Checked(), c.loaded.MuteWhileHidden != 0);
        EXPECT_EQ(local.CheckBox10.Checked(), c.loaded.AutoStart != 0);
        EXPECT_EQ(local.CheckBox6.Checked(), c.loaded.HideFloating != 0);
        EXPECT_EQ(local.CheckBox13.Checked(), c.loaded.AutoOpen != 0);
        EXPECT_EQ(updates, c.shortcutUpdates);
        EXPECT_EQ(local.RadioButton6.Checked(), c.radio6);
        EXPECT_EQ(local.RadioButton7.Checked(), c.radio7);
        EXPECT_EQ(local.Button1.Focused(), c.radio6);
        EXPECT_EQ(local.Edit2.Focused(), c.radio7);
        EXPECT_EQ(local.RadioButton6.Enabled(), c.loaded.AutoOpen != 0);
        EXPECT_TRUE(localBoxes.shown.empty());

        // The list is emptied so that only the second showing counts. The AutoStart case is the
        // one that would reveal a repeated click here.
        updates.clear();
        local.TabSheet2.OnShow();  // later showings change nothing
        EXPECT_TRUE(updates.empty());
    }
}

// Each box is clicked on and off again. The final list holds just the two updates of CheckBox10,
// so the other two boxes do not touch the shortcut.
TEST_F(OptionsPageTest, EachOptionBoxSetsItsSettingAtOnce) {
    page.CheckBox11.UserClick();
    page.CheckBox6.UserClick();
    page.CheckBox10.UserClick();
    EXPECT_EQ(settings.MuteWhileHidden, 1);
    EXPECT_EQ(settings.HideFloating, 1);
    EXPECT_EQ(settings.AutoStart, 1);
    page.CheckBox11.UserClick();
    page.CheckBox6.UserClick();
    page.CheckBox10.UserClick();
    EXPECT_EQ(settings.MuteWhileHidden, 0);
    EXPECT_EQ(settings.HideFloating, 0);
    EXPECT_EQ(settings.AutoStart, 0);
    EXPECT_EQ(shortcutUpdates, (std::vector<bool>{true, false}));
}

TEST_F(OptionsPageTest, EnablingFollowsTheAutoOpenBoxAndTheChoice) {
    EXPECT_EQ(Enabled(), (Enabling{false, false, false, false, false}));  // at creation
    page.CheckBox13.UserClick();
    EXPECT_EQ(Enabled(), (Enabling{true, true, false, false, false}));
    EXPECT_EQ(settings.AutoOpen, 1);
    page.RadioButton6.UserClick();
    EXPECT_EQ(Enabled(), (Enabling{true, true, true, true, false}));
    EXPECT_TRUE(page.Button1.Focused());
    // Changing the choice swaps the dependent controls: the path box and Browse go off as the
    // address box comes on, and the focus moves along with it.
    page.RadioButton7.UserClick();
    EXPECT_EQ(Enabled(), (Enabling{true, true, false, false, true}));
    EXPECT_TRUE(page.Edit2.Focused());
    page.CheckBox13.UserClick();
    EXPECT_EQ(Enabled(), (Enabling{false, false, false, false, false}));
    EXPECT_EQ(settings.AutoOpen, 0);
    EXPECT_TRUE(page.RadioButton7.Checked()) << "the choice stays while disabled";

    // Checking again enables only the radio buttons: the checked one raises no click, so its
    // own controls stay disabled until the user picks the other choice and back.
    page.CheckBox13.UserClick();
    EXPECT_EQ(Enabled(), (Enabling{true, true, false, false, false}));
}

// The two ways to set the kind differ. A radio button click changes it only if the matching text
// qualifies, while typing an address sets it either way: 6 bytes give nothing, 7 bytes give a web
// page.
TEST_F(OptionsPageTest, AutoOpenKindFollowsEveryRule) {
    page.CheckBox13.UserClick();

    page.RadioButton6.UserClick();  // empty path: unchanged
    EXPECT_EQ(settings.AutoOpenKind, kOpenNothing);
    // The file has to exist in the fake, since a chosen path that is not found empties the box
    // instead of filling it.
    files.AddFile("C:\\docs\\a.txt", "x");
    dialogs.nextChoice = "C:\\docs\\a.txt";
    page.Button1.UserClick();
    EXPECT_EQ(page.Edit1.Text(), "C:\\docs\\a.txt");
    EXPECT_EQ(settings.AutoOpenKind, kOpenFile);

    page.RadioButton7.UserClick();  // empty address: unchanged
    EXPECT_EQ(settings.AutoOpenKind, kOpenFile);
    page.Edit2.UserTyped("abc.co");  // 6 bytes: not yet a web page
    EXPECT_EQ(settings.AutoOpenKind, kOpenNothing);
    page.Edit2.UserTyped("abc.com");
    EXPECT_EQ(settings.AutoOpenKind, kOpenWebPage);

    page.RadioButton6.UserClick();  // a path is there: a file
    EXPECT_EQ(settings.AutoOpenKind, kOpenFile);
    page.RadioButton7.UserClick();  // an address of more than 6 bytes: a web page
    EXPECT_EQ(settings.AutoOpenKind, kOpenWebPage);

    dialogs.nextChoice.reset();  // Browse cancelled: nothing changes
    // Returning to the file choice sets the kind from the path still in Edit1, so the checks after
    // the cancelled Browse show that neither the path nor the kind was touched.
    page.RadioButton6.UserClick();
    page.Button1.UserClick();
    EXPECT_EQ(page.Edit1.Text(), "C:\\docs\\a.txt");
    EXPECT_EQ(settings.AutoOpenKind, kOpenFile);
}

TEST_F(OptionsPageTest, BrowseToAMissingFileSaysSoAndEmptiesThePath) {
    page.CheckBox13.UserClick();
    // A path must be there before the click, or the kind would stay at nothing and the check that
    // it survives a failed Browse would prove little.
    page.Edit1.SetText("C:\\old.txt");
    page.RadioButton6.UserClick();
    EXPECT_EQ(settings.AutoOpenKind, kOpenFile);
    // A folder exists but is no file, so it has to be answered like a path that leads nowhere.
    files.AddFolder("C:\\folder");
    for (const char* missing : {"C:\\gone.txt", "C:\\folder"}) {
        SCOPED_TRACE(missing);
        dialogs.nextChoice = missing;
        page.Button1.UserClick();
        EXPECT_EQ(page.Edit1.Text(), "");
        EXPECT_EQ(settings.AutoOpenKind, kOpenFile) << "the kind stays until the page is left";
    }
    EXPECT_EQ(Messages(), (std::vector<std::string>{"文件没找到", "文件没找到"}));
    EXPECT_EQ(boxes.shown[0].caption, "Hushpane");
}

TEST_F(OptionsPageTest, LeavingTheAddressBoxRefusesAnAddressShorterThanSixBytes) {
    struct Case {
        const char* typed;
        bool refused;
        std::uint8_t kindAfter;
    };
    // Two limits apply. Leaving refuses fewer than 6 bytes, while typing needs more than 6 for a
    // web page, so "ab.com" with exactly 6 passes the first and fails the second. The 4-byte case
    // follows one that set a web page, which shows that a short address takes the kind back to
    // nothing.
    const Case cases[] = {
        {"", true, kOpenNothing},
        {"a.cn", true, kOpenNothing},
        {"ab.com", false, kOpenNothing},  // exactly 6 passes, but is no web page yet
        {"abc.com", false, kOpenWebPage},
        {"\xD6\xD0\xB9\xFA", true, kOpenNothing},  // two Chinese characters: 4 bytes
        {"\xD6\xD0\xB9\xFA\xD6\xD0\xB9\xFA", false, kOpenWebPage},  // four: 8 bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.shown.clear();
        // The address box is disabled at creation and no option is clicked here, so the test
        // enables it by hand before giving it the focus.
        page.Edit2.SetEnabled(true);
        page.Edit2.SetFocus();
        page.Edit2.UserTyped(c.typed);
        // Moving the focus away is what starts the length check; typing alone shows no message.
        page.Button1.SetFocus();
        EXPECT_EQ(!boxes.shown.empty(), c.refused);
        if (c.refused) {
            EXPECT_EQ(Messages(), (std::vector<std::string>{"输入的网址无效!"}));
            EXPECT_EQ(page.Edit2.Text(), "");
        }
        EXPECT_EQ(settings.AutoOpenKind, c.kindAfter);
    }
}

// Choosing the web page puts the focus in the empty Edit2. Its 0 bytes are below the limit of 6,
// so the message comes although nothing was typed.
TEST_F(OptionsPageTest, PickingTheFileChoiceRightAfterTheWebChoiceWarnsAboutTheEmptyAddress) {
    page.CheckBox13.UserClick();
    page.RadioButton7.UserClick();
    page.RadioButton6.UserClick();  // focus moves to Browse, leaving the empty address box
    EXPECT_EQ(Messages(), (std::vector<std::string>{"输入的网址无效!"}));
}

TEST_F(OptionsPageTest, TheEditBoxesShowTheLoadedTargetsAndEveryChangeGoesBackToTheSettings) {
    // Both targets are set before the call and both are checked after it, because a change in a
    // box is written back to Settings and must not wipe the other target.
    settings.AutoOpenFile = "C:\\a.txt";
    settings.AutoOpenWebAddress = "example.com";
    page.ShowAutoOpenTargets();
    EXPECT_EQ(page.Edit1.Text(), "C:\\a.txt");
    EXPECT_EQ(page.Edit2.Text(), "example.com");

    page.CheckBox13.UserClick();
    page.RadioButton6.UserClick();
    page.Edit1.UserTyped("C:\\b.txt");
    EXPECT_EQ(settings.AutoOpenFile, "C:\\b.txt");
    files.AddFile("C:\\docs\\c.txt", "x");
    dialogs.nextChoice = "C:\\docs\\c.txt";
    page.Button1.UserClick();
    EXPECT_EQ(settings.AutoOpenFile, "C:\\docs\\c.txt");
    // Browse empties the box by code, not by typing, and that change has to reach the settings
    // too.
    dialogs.nextChoice = "C:\\gone.txt";
    page.Button1.UserClick();
    EXPECT_EQ(settings.AutoOpenFile, "");

    page.RadioButton7.UserClick();
    page.Edit2.UserTyped("www.example.org");
    EXPECT_EQ(settings.AutoOpenWebAddress, "www.example.org");
    page.Edit2.UserTyped("a.cn");
    page.Button1.SetFocus();  // refused on the way out, and emptied
    EXPECT_EQ(settings.AutoOpenWebAddress, "");
}

TEST_F(OptionsPageTest, LeavingThePageSettlesTheKindAndSaves) {
    struct Case {
        const char* name;
        bool fileChoice;
        bool webChoice;
        const char* file;
        const char* web;
        std::uint8_t kindBefore;
        std::uint8_t kindAfter;
    };
    // Leaving is more lenient than typing: "ab.com" with 6 bytes becomes a web page here. A choice
    // without its text gives nothing, and with no choice made the kind stays as it was, even
    // though both texts are filled.
    const Case cases[] = {
        {"file chosen", true, false, "C:\\a.txt", "", kOpenNothing, kOpenFile},
        {"file choice, no path", true, false, "", "", kOpenFile, kOpenNothing},
        {"web chosen, 6 bytes", false, true, "", "ab.com", kOpenNothing, kOpenWebPage},
        {"web choice, no address", false, true, "", "", kOpenWebPage, kOpenNothing},
        {"neither chosen", false, false, "C:\\a.txt", "abc.com", kOpenFile, kOpenFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page is shared by the cases, so both buttons are cleared first; otherwise the last
        // case could inherit a choice.
        page.RadioButton6.SetChecked(false);
        page.RadioButton7.SetChecked(false);
        page.Edit1.SetText(c.file);
        page.Edit2.SetText(c.web);
        if (c.fileChoice) page.RadioButton6.SetChecked(true);
        if (c.webChoice) page.RadioButton7.SetChecked(true);
        // Set last, since the texts and buttons above may change the kind. In the first four cases
        // it differs from the expected result, so leaving the page must have settled it.
        settings.AutoOpenKind = c.kindBefore;
        const int savesBefore = saves;
        EXPECT_FALSE(page.TabSheet2Hide());
        EXPECT_EQ(settings.AutoOpenKind, c.kindAfter);
        EXPECT_EQ(saves, savesBefore + 1);
    }
}

}  // namespace
}  // namespace hushpane
