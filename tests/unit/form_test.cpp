/*
 * Runs the whole form against a fake platform and checks what reaches the system: files, boxes,
 * volume, windows, tray icons and the hook library. Set-up puts files and windows into the fakes,
 * creates the form, which loads the settings, and then feeds it queued messages, page clicks or a
 * close. One press message serves for both directions, hiding first and showing next, so the order
 * of presses in a test matters. Many checks read the shared call log, where the position of an
 * entry proves that one step came before another. What a hide changes is also kept in a record,
 * which a later start reads to bring back what an ended run left hidden.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/Form1.h"
#include "hiding/HiddenRecord.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "tests/fakes/FakePlatform.h"

namespace hushpane {
namespace {

constexpr WindowHandle kMainWindow = 0x5000;
const std::string kFolder = "C:\\Program Files\\Hushpane\\";
const std::string kBinaryFile = kFolder + "Uenroll.dat";
const std::string kIniFile = kFolder + "config.ini";

// A Uenroll.dat with the default triggers and the volume muted while hidden.
std::string MutingSettingsFile() {
    // The file is a fixed image of 351 bytes, and each setting sits at its own offset: the key at
    // 215, muting at 300. Offsets left at zero mean off or none.
    std::string binary(351, '\0');
    binary[215] = kVkEscape;
    // 208 does not fit a signed char, so the cast is needed to store that byte value.
    binary[230] = static_cast<char>(208);
    binary[300] = 1;
    return binary;
}

// A started form: created, bound and shown, as the window host leaves it.
class FormTest : public ::testing::Test {
  protected:
    fake::FakePlatform fakes;
    // Declared after the fakes because it is built from them. Members are destroyed in reverse
    // order, so the form goes while its platform still exists.
    TForm1 form{fakes.platform};

    // Files must be in place before this call, since creating the form reads them. The handle is
    // set first because the hook is bound to it. An ASSERT here leaves only this helper, not the
    // test that called it.
    void Start() {
        form.Handle = kMainWindow;
        ASSERT_FALSE(form.FormCreate().has_value());
        form.pages().WindowShown();
        // Drops the calls of the start, so a later match in the log comes from the step under
        // test.
        fakes.log.calls.clear();
    }
    // Matches a whole entry, not a part: "WriteIniString Dovavov file=" is found only if the value
    // written was empty.
    bool Logged(const std::string& call) const {
        const auto& calls = fakes.log.calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // Keeps only the boxes shown as errors, so plain messages do not disturb a comparison of the
    // whole list.
    std::vector<std::string> Errors() const {
        std::vector<std::string> texts;
        for (const auto& box : fakes.boxes.shown) {
            if (box.error) texts.push_back(box.text);
        }
        return texts;
    }
    // The icon keeper makes its ticker last, after the hiding engine's parts.
    fake::FakeTicker& IconKeeperTicker() { return fakes.tickers.Made(fakes.tickers.Count() - 1); }
};

TEST_F(FormTest, ClosingSavesThePageThatShowsAndNothingForTheAboutPage) {
    struct Case {
        const char* name;
        std::size_t page;
        bool writesIni;
        bool writesBinary;
    };
    const Case cases[] = {
        {"options page", 0, true, true},
        {"hotkey page", 1, false, true},
        {"About page", 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row needs a start and a close of its own, so it gets its own platform and form.
        fake::FakePlatform local;
        local.files.AddFile(kBinaryFile, std::string(351, '\0'));
        TForm1 localForm(local.platform);
        localForm.Handle = kMainWindow;
        localForm.FormCreate();
        localForm.pages().WindowShown();
        localForm.pages().SelectPage(c.page);
        // Selecting another page saves the one that is left. Without this clearing, those writes
        // would count as writes of the close.
        local.log.calls.clear();
        EXPECT_TRUE(localForm.FormClose());
        const auto& calls = local.log.calls;
        // An ASSERT, since the next two checks index into the list.
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0], "SetHook 0 0") << "the library stops before anything is saved";
        EXPECT_EQ(calls[1], "FreeLibrary");
        const auto has = [&](const std::string& call) {
            return std::find(calls.begin(), calls.end(), call) != calls.end();
        };
        // The options page writes both files, the hotkey page only the binary one, and the About
        // page neither.
        EXPECT_EQ(has("WriteIniString Dovavov file="), c.writesIni);
        EXPECT_EQ(has("OpenExisting " + kBinaryFile), c.writesBinary);
    }
}

TEST_F(FormTest, AFailedSaveAtCloseKeepsTheWindowOpenAndListeningAgain) {
    fakes.files.AddFile(kBinaryFile, std::string(351, '\0'));
    Start();
    // Held only after the start, so the settings load normally and just the save meets the
    // failure.
    fakes.files.HoldOpenElsewhere(kBinaryFile, true);
    EXPECT_FALSE(form.FormClose());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Cannot open file " + kBinaryFile + "."}));
    EXPECT_EQ(fakes.boxes.shown[0].caption, "Hushpane");
    // 20480 is 0x5000, the main window's handle, so this entry is a new bind and not the "SetHook
    // 0 0" that stops the library.
    EXPECT_TRUE(Logged("SetHook 20480 1")) << "bound again after the failed close";

    fakes.files.HoldOpenElsewhere(kBinaryFile, false);
    EXPECT_TRUE(form.FormClose());
}

TEST_F(FormTest, WorkGivenDuringTheLastCloseEndsBeforeTheWindowGoesAndNoneAfter) {
    fakes.files.AddFile(kBinaryFile, std::string(351, '\0'));
    // The shell refuses the icon, which leaves the form with an add to try again later.
    fakes.notificationIcon.shellTakes = false;
    Start();
    form.ShowTrayIcon();
    // Taken as a baseline, so that the checks below count only the adds made after this point.
    const int addsAtStart = fakes.notificationIcon.adds;
    // The save fails, and the library will not bind again: the close goes on after its box.
    fakes.files.HoldOpenElsewhere(kBinaryFile, true);
    // Work now waits in the queue instead of running at once, so the retry started inside the box
    // is still pending when the box closes.
    fakes.worker.holdWork = true;
    fakes.boxes.whileOpen = [&] {
        // Refused only now, after the start has bound the library. The bind that follows the
        // failed save then fails too, and the close goes on instead of keeping the window open.
        fakes.hookLibrary.hooksAllowed = false;
        // The icon's retry comes round while the box is open.
        IconKeeperTicker().Tick();
    };
    ASSERT_EQ(fakes.worker.Waiting(), 0u);

    EXPECT_TRUE(form.FormClose());
    EXPECT_EQ(fakes.notificationIcon.adds, addsAtStart + 1) << "the retry ended before the close";
    // Nothing ran the held queue from outside, so the close itself must have finished the waiting
    // retry before it returned.
    EXPECT_EQ(fakes.worker.Waiting(), 0u);
    EXPECT_FALSE(IconKeeperTicker().running);
    // A shell that restarts now, while the window goes, gets no icon that would outlive it.
    form.TaskbarCreated();
    EXPECT_EQ(fakes.worker.Waiting(), 0u);
    EXPECT_EQ(fakes.notificationIcon.adds, addsAtStart + 1);
}

TEST_F(FormTest, ASettingsFileThatCannotBeOpenedAtStartIsReportedAndStartUpGoesOn) {
    fakes.files.AddFile(kBinaryFile, std::string(351, '\0'));
    fakes.files.HoldOpenElsewhere(kBinaryFile, true);
    form.Handle = kMainWindow;
    // An empty result means that start-up goes on. The failure is reported in a box instead.
    EXPECT_FALSE(form.FormCreate().has_value());
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Cannot open file " + kBinaryFile + "."}));
    EXPECT_FALSE(Logged("ReadIniString Dovavov file")) << "config.ini is left unread";
    // The file gave nothing, so the default trigger is in force.
    EXPECT_EQ(form.settings().HotkeyKey, kVkEscape);
}

TEST_F(FormTest, APageChangeWhoseSaveFailsIsReportedAndGoesOn) {
    fakes.files.AddFile(kIniFile, "");
    // Read-only still lets the start read the file. Only the save on leaving the options page
    // fails.
    fakes.files.SetReadOnly(kIniFile);
    Start();
    form.pages().SelectPage(1);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to write to " + kIniFile + "."}));
    EXPECT_TRUE(form.pages().IsShowing(form.hotkeyPage().TabSheet5));
}

TEST_F(FormTest, ClickingAnotherTabChecksTheAddressBeforeTheOptionsPageIsSaved) {
    std::string binary(351, '\0');
    binary[215] = kVkEscape;  // Esc: the hotkey page keeps the focus where the click put it
    // Both files are needed, since saving the options page writes to each.
    fakes.files.AddFile(kBinaryFile, binary);
    fakes.files.AddFile(kIniFile, "");
    Start();
    OptionsPage& options = form.optionsPage();
    // The byte at 325 was zero in the file, so the 1 found there at the end comes from this click.
    options.CheckBox13.UserClick();
    options.RadioButton7.UserClick();  // the cursor goes into the address box
    // Three bytes are too few for a web address, so leaving the box brings the message and empties
    // it.
    options.Edit2.UserTyped("abc");
    fakes.log.calls.clear();

    form.pages().UserClickTab(1);
    const auto& calls = fakes.log.calls;
    // Boxes and file writes go into the same log, so their positions can be compared. The entry
    // searched for next ends in "web=", the emptied address rather than "abc".
    const auto box = std::find(calls.begin(), calls.end(), "box 输入的网址无效!");
    const auto savedAddress = std::find(calls.begin(), calls.end(), "WriteIniString Dovavov web=");
    ASSERT_NE(box, calls.end());
    EXPECT_EQ(fakes.boxes.shown.at(0).caption, "Hushpane");
    ASSERT_NE(savedAddress, calls.end()) << "the options page was not saved";
    EXPECT_LT(box, savedAddress) << "the address was checked after the page was saved";
    EXPECT_EQ(fakes.files.Contents(kIniFile), "[Dovavov]\r\nfile=\r\nweb=\r\n");
    const std::optional<std::string> saved = fakes.files.Contents(kBinaryFile);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->at(325), 1) << "auto-open stays on";
    // With the address gone there is nothing left to open, so the kind falls back although
    // auto-open itself stays on.
    EXPECT_EQ(saved->at(350), kOpenNothing);
    EXPECT_TRUE(form.pages().IsShowing(form.hotkeyPage().TabSheet5));
    EXPECT_TRUE(form.pages().Focused());
}

// A Uenroll.dat and config.ini holding the user's earlier choices, all other than the
// defaults: Ctrl+Alt+A, muting, and a web page opened after hiding.
std::string ChosenSettingsFile() {
    std::string binary(351, '\0');
    // The modifier at 200 and the key at 215 together make the Ctrl+Alt+A that the hotkey page
    // later displays.
    binary[200] = hooklib::kModifierCtrlAlt;
    binary[215] = kVkA;
    binary[230] = static_cast<char>(208);
    binary[300] = 1;
    binary[325] = 1;
    binary[350] = kOpenWebPage;
    return binary;
}
const std::string kChosenIni = "[Dovavov]\r\nfile=C:\\a.txt\r\nweb=www.example.com\r\n";

// A start that meets Uenroll.dat held open by another program, a virus scan at logon say, so
// that the defaults come in force; the file is free again after.
void StartWithTheChosenFilesHeldOpen(fake::FakePlatform& platform, TForm1& form) {
    // Both files exist with valid content, so only the hold keeps them from being used. The hold
    // must end before the caller saves, or the save would fail as well.
    platform.files.AddFile(kBinaryFile, ChosenSettingsFile());
    platform.files.AddFile(kIniFile, kChosenIni);
    platform.files.HoldOpenElsewhere(kBinaryFile, true);
    form.Handle = kMainWindow;
    ASSERT_FALSE(form.FormCreate().has_value());
    form.pages().WindowShown();
    platform.files.HoldOpenElsewhere(kBinaryFile, false);
}

TEST_F(FormTest, EverySaveAfterAStartThatCouldNotReadTheFileKeepsWhatTheFilesHold) {
    struct Case {
        const char* name;
        // Called with the row's own form, so each way of saving starts from the same state.
        void (*save)(TForm1&);
    };
    const Case cases[] = {
        {"closing", [](TForm1& f) { EXPECT_TRUE(f.FormClose()); }},
        {"the end of the session", [](TForm1& f) { f.FormEndSession(); }},
        {"leaving the options page", [](TForm1& f) { f.pages().UserClickTab(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::FakePlatform local;
        TForm1 localForm(local.platform);
        StartWithTheChosenFilesHeldOpen(local, localForm);

        c.save(localForm);
        // Compared byte for byte: writing out the defaults in force since the failed start would
        // wipe the user's choices, so the save has to read the file first.
        EXPECT_EQ(local.files.Contents(kBinaryFile), ChosenSettingsFile());
        EXPECT_EQ(local.files.Contents(kIniFile), kChosenIni);
        EXPECT_EQ(local.boxes.shown.size(), 1u) << "only the failure at start is reported";
        // From the save on, the program runs on the files' settings.
        EXPECT_EQ(localForm.settings().MuteWhileHidden, 1);
        EXPECT_EQ(localForm.settings().HotkeyKey, kVkA);
        EXPECT_EQ(localForm.settings().AutoOpenWebAddress, "www.example.com");
    }
}

TEST_F(FormTest, AfterAStartThatCouldNotReadTheFileTheChangesAreSavedAndThePagesShowTheFile) {
    StartWithTheChosenFilesHeldOpen(fakes, form);
    OptionsPage& options = form.optionsPage();
    // Changed while the defaults are in force. The save must lay this one change over the file's
    // settings without carrying the other defaults along.
    options.CheckBox6.UserClick();  // hide floating windows

    form.pages().UserClickTab(1);
    std::string expected = ChosenSettingsFile();
    // The floating windows option is the byte at 315. Everything else must equal the file as it
    // was.
    expected[315] = 1;
    EXPECT_EQ(fakes.files.Contents(kBinaryFile), expected);
    // The text is made from the file's modifier and key, so the page has been filled again since
    // the start, when the defaults were shown.
    EXPECT_EQ(form.hotkeyPage().Edit4.Text(), "Ctrl+Alt+A");

    form.pages().UserClickTab(0);
    EXPECT_TRUE(options.CheckBox11.Checked());
    EXPECT_TRUE(options.CheckBox6.Checked());
    EXPECT_TRUE(options.RadioButton7.Checked());
    EXPECT_EQ(options.Edit1.Text(), "C:\\a.txt");
    EXPECT_EQ(options.Edit2.Text(), "www.example.com");
    // Saved again from what the page shows, the web page stays what opens.
    form.pages().UserClickTab(1);
    // The second save writes what the options page shows. If the page still showed defaults in any
    // box, this is where the file would lose its values.
    EXPECT_EQ(fakes.files.Contents(kBinaryFile), expected);
    EXPECT_EQ(fakes.files.Contents(kIniFile), kChosenIni);
    EXPECT_EQ(fakes.boxes.shown.size(), 1u);
}

// The options page shows the loaded texts in its boxes, and the address box's rule makes the
// kind follow a web address that changes the box.
TEST_F(FormTest, LoadingShowsTheTargetsAndAWebAddressDecidesTheKind) {
    struct Case {
        const char* name;
        const char* web;
        std::uint8_t kind;
    };
    const Case cases[] = {
        {"over 6 bytes", "http://", kOpenWebPage},
        {"6 bytes", "abcdef", kOpenNothing},
        {"none: the box is left as it is", "", kOpenFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake::FakePlatform local;
        std::string binary(351, '\0');
        // The file asks for a file to be opened, so any other kind at the end was decided by the
        // address box while loading.
        binary[350] = kOpenFile;
        local.files.AddFile(kBinaryFile, binary);
        local.files.AddFile(kIniFile,
                            std::string("[Dovavov]\r\nfile=C:\\a.txt\r\nweb=") + c.web + "\r\n");
        TForm1 localForm(local.platform);
        localForm.Handle = kMainWindow;
        ASSERT_FALSE(localForm.FormCreate().has_value());
        EXPECT_EQ(localForm.optionsPage().Edit1.Text(), "C:\\a.txt");
        EXPECT_EQ(localForm.optionsPage().Edit2.Text(), c.web);
        EXPECT_EQ(localForm.settings().AutoOpenFile, "C:\\a.txt");
        EXPECT_EQ(localForm.settings().AutoOpenWebAddress, c.web);
        EXPECT_EQ(localForm.settings().AutoOpenKind, c.kind);
    }
}

TEST_F(FormTest, APressRunsTheLoadedOptionsAgainstTheSystem) {
    std::string binary = MutingSettingsFile();
    binary[325] = 1;  // auto-open
    fakes.files.AddFile(kBinaryFile, binary);
    fakes.files.AddFile(kIniFile, "[Dovavov]\r\nfile=C:\\a.txt\r\nweb=www.example.com\r\n");
    fakes.windows.Add({0x111, "Editor"});
    fakes.mixer.volume = 30000;
    Start();

    // The third field is the modifier and the fourth the key: 0 with Esc is the loaded trigger.
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    EXPECT_FALSE(fakes.windows.Visible(0x111));
    EXPECT_EQ(fakes.mixer.volume, 0u);
    ASSERT_EQ(fakes.shell.opened.size(), 1u);
    EXPECT_EQ(fakes.shell.opened[0].target, "http://www.example.com");
    // The opened target is tied to the main window as its owner.
    EXPECT_EQ(fakes.shell.opened[0].owner, kMainWindow);

    // The other trigger, 208 with no key, ends what the Esc press began: both act on the same
    // toggle.
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 208, 0});
    EXPECT_TRUE(fakes.windows.Visible(0x111));
    EXPECT_EQ(fakes.mixer.volume, 30000u);
    EXPECT_EQ(fakes.shell.opened.size(), 1u) << "a show press opens nothing";
}

struct VolumeCase {
    const char* name;
    // The mute option at the hide, and from the show on.
    bool muteAtHide;
    bool muteFromShow;
    std::uint32_t atHide;
    // What the user sets while the screen is cleared, if anything.
    std::optional<std::uint32_t> setWhileCleared;
    std::uint32_t afterShow;
    // The volume after a second hide, which tells whether the option in force from the show on is
    // obeyed.
    std::uint32_t afterNextHide;
};

TEST(FormVolumeTest, TheShowPutsBackWhatTheHideSavedAndOtherwiseLeavesTheVolume) {
    const VolumeCase cases[] = {
        {"muted and put back", true, true, 40000, std::nullopt, 40000, 0},
        {"raised while muted: the saved volume comes back", true, true, 100, 500, 100, 0},
        {"already 0: raised while cleared, it stays", true, true, 0, 30000, 30000, 0},
        {"the option switched on while cleared", false, true, 20000, std::nullopt, 20000, 0},
        {"the option switched off while cleared", true, false, 20000, std::nullopt, 20000, 20000},
    };
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake::FakePlatform local;
        TForm1 localForm(local.platform);
        localForm.Handle = kMainWindow;
        ASSERT_FALSE(localForm.FormCreate().has_value());
        // One message is enough for hide, show and hide again, because each press toggles.
        const QueuedMessage press{0x999, HookNotifyMessage, 0, kVkEscape};
        local.mixer.volume = c.atHide;
        // Set directly in the settings, without the options page, so nothing is saved or shown on
        // the way.
        localForm.settings().MuteWhileHidden = c.muteAtHide ? 1 : 0;
        localForm.ApplicationEvents1Message(press);
        if (c.setWhileCleared) local.mixer.volume = *c.setWhileCleared;
        localForm.settings().MuteWhileHidden = c.muteFromShow ? 1 : 0;
        localForm.ApplicationEvents1Message(press);
        // The show goes by what the hide saved, not by the option now. 100 is saved, raised to 500
        // while muted, and comes back as 100. From 0 nothing is saved, so the user's 30000 stays.
        EXPECT_EQ(local.mixer.volume, c.afterShow) << "after the show";
        localForm.ApplicationEvents1Message(press);
        // In the last row the option is off by now, so this hide leaves the 20000 that the show
        // put back. The other rows mute to 0.
        EXPECT_EQ(local.mixer.volume, c.afterNextHide) << "after the next hide";
    }
}

TEST_F(FormTest, AnEndingSessionBringsBackAClearedScreenFirstAndOneMidPressOnceItEnds) {
    fakes.files.AddFile(kBinaryFile, MutingSettingsFile());
    fakes.windows.Add({0x111, "Editor", true, "Notepad"});
    // A toolbar no process can be named for: the hide's pass shows a box, and waits on it.
    for (const WindowHandle window : {0x100, 0x103}) {
        // The process id 0 and the empty class name give the hide nothing to name the toolbar's
        // owner by, which is what brings up its box.
        fakes.windows.Add({window, "", true, "", kNoWindow, 0});
    }
    fakes.trayArea.windows = {0x100, 0x103};
    fakes.mixer.volume = 30000;
    Start();
    const QueuedMessage esc{0x999, HookNotifyMessage, 0, kVkEscape};

    bool hiddenWhileBoxOpen = false;
    // Runs while the box is open, that is, in the middle of the hide, with the window already gone
    // but the press not yet finished.
    fakes.boxes.whileOpen = [&] {
        form.FormQueryEndSession();
        hiddenWhileBoxOpen = !fakes.windows.Visible(0x111);
    };
    form.ApplicationEvents1Message(esc);
    EXPECT_TRUE(hiddenWhileBoxOpen) << "the question ran inside the press";
    // The show asked for inside the box had to wait, and runs when the press ends, before this
    // call returns.
    EXPECT_TRUE(fakes.windows.Visible(0x111)) << "not shown once the press had ended";
    EXPECT_EQ(fakes.mixer.volume, 30000u);
    // The delayed show counts as a full one, so the toggle is back at hiding and the next press
    // below clears the screen again.
    EXPECT_TRUE(form.NextToggleHides());

    // Otherwise the second press would ask the session question from inside its own box, and the
    // plain case would not be tested.
    fakes.boxes.whileOpen = nullptr;
    form.ApplicationEvents1Message(esc);
    ASSERT_FALSE(fakes.windows.Visible(0x111));
    // No press is running now, so the screen comes back within this very call.
    form.FormQueryEndSession();
    EXPECT_TRUE(fakes.windows.Visible(0x111));
    EXPECT_EQ(fakes.mixer.volume, 30000u);
    EXPECT_FALSE(fakes.hiddenRecord.contents.has_value())
        << "the record outlived the show: " << fakes.hiddenRecord.contents.value_or("");
    EXPECT_TRUE(form.NextToggleHides());
}

TEST_F(FormTest, KeysTypedIntoTheHotkeyBoxAreACaptureNotAPress) {
    fakes.windows.Add({0x111, "Editor"});
    Start();
    // Set before the tab is clicked, because the trigger in force decides whether the hotkey box
    // gets the focus. With Esc the tabs keep it.
    form.settings().HotkeyModifier = hooklib::kModifierCtrl;
    form.settings().HotkeyKey = kVkA;
    form.pages().UserClickTab(1);
    ASSERT_TRUE(form.hotkeyPage().Edit4.Focused());
    const QueuedMessage ctrlA{0x999, HookNotifyMessage, hooklib::kModifierCtrl, kVkA};

    // The capture needs both conditions: this program's window in front and the hotkey box focused
    // in it.
    fakes.windows.foreground = kMainWindow;
    form.ApplicationEvents1Message(ctrlA);
    EXPECT_TRUE(fakes.windows.Visible(0x111))
        << "typed into the box, the trigger cleared the screen";
    // The ignored press must not move the toggle either, or the next real press would show instead
    // of hide.
    EXPECT_TRUE(form.NextToggleHides());

    // The middle button is not typed anywhere.
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 208, 0});
    EXPECT_FALSE(fakes.windows.Visible(0x111));
    // While the screen is cleared the trigger is also a hotkey; typed into the box it is still
    // a capture.
    form.ApplicationEvents1Message({kMainWindow, wm::kHotkey, kTriggerHotkeyId, 0});
    EXPECT_FALSE(fakes.windows.Visible(0x111)) << "the trigger typed into the box showed";
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 208, 0});
    ASSERT_TRUE(fakes.windows.Visible(0x111));

    // With another program in front the keys go there, and the trigger is a press again.
    fakes.windows.foreground = 0x111;
    // The hotkey box still has the focus inside the form. Only the window in front has changed,
    // and that alone makes the keys a press.
    form.ApplicationEvents1Message(ctrlA);
    EXPECT_FALSE(fakes.windows.Visible(0x111));
}

// A press's record as the next run would read it.
HiddenRecord RecordOf(const fake::FakePlatform& fakes) {
    // A missing record fails the test here without stopping it, and the caller then gets an empty
    // record to compare.
    EXPECT_TRUE(fakes.hiddenRecord.contents.has_value()) << "no record";
    return ParseHiddenRecord(fakes.hiddenRecord.contents.value_or("")).value_or(HiddenRecord{});
}

TEST_F(FormTest, TheRecordNamesWhatTheClearedScreenHidesAndGoesWithTheShowPress) {
    fakes.files.AddFile(kBinaryFile, MutingSettingsFile());
    fakes.windows.Add({0x111, "Editor", true, "Notepad", kNoWindow, 42});
    fakes.mixer.volume = 30000;
    Start();

    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    const HiddenRecord record = RecordOf(fakes);
    // The process id and start time together name the run, so a later process that happens to get
    // the same id is not taken for it.
    EXPECT_EQ(record.runProcessId, fakes.kernel.processId);
    EXPECT_EQ(record.runStartTime, 7000u);
    ASSERT_EQ(record.windows.size(), 1u);
    EXPECT_EQ(record.windows[0].handle, 0x111u);
    EXPECT_EQ(record.windows[0].processId, 42u);
    EXPECT_EQ(record.windows[0].className, "Notepad");
    EXPECT_EQ(record.savedVolume, 30000u);
    // Saved before each change: the windows, then the volume (this desktop has no
    // notification area to empty).
    const auto saved = std::count(fakes.log.calls.begin(), fakes.log.calls.end(), "record saved");
    // The record is written ahead of each change, so a run killed between two steps has already
    // noted what it was about to do.
    EXPECT_EQ(saved, 2);
    const auto firstSave =
        std::find(fakes.log.calls.begin(), fakes.log.calls.end(), "record saved");
    // 273 is 0x111, the editor window.
    const auto hide = std::find(fakes.log.calls.begin(), fakes.log.calls.end(), "hide 273");
    EXPECT_LT(firstSave, hide);

    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    EXPECT_FALSE(fakes.hiddenRecord.contents.has_value());
}

TEST_F(FormTest, TheRecordKeepsTheButtonsUntilTheBusyShellHasShownThem) {
    fakes.windows.Add({0x111, "Editor", true, "Notepad", kNoWindow, 42});
    for (const WindowHandle window : {0x100, 0x103}) {
        // Process 900 stands in for the shell, the owner of both the taskbar and its toolbar.
        fakes.windows.Add({static_cast<WindowHandle>(window), "", true, "", kNoWindow, 900});
    }
    fakes.trayArea.windows = {0x100, 0x103};
    fakes.trayArea.buttons = {{7, "QQ", false}};
    Start();
    // From here on the work on the shell's buttons waits in the queue, as it would with a shell
    // that is slow to answer.
    fakes.worker.holdWork = true;

    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    EXPECT_FALSE(fakes.windows.Visible(0x111)) << "the windows go at once";
    fakes.worker.RunAll();
    // The button enters the record once the queued pass has run. The window was hidden before
    // that, in the press itself.
    EXPECT_EQ(RecordOf(fakes).buttons, (std::vector<std::int32_t>{7}));

    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    EXPECT_TRUE(fakes.windows.Visible(0x111));
    // The window is back, but the button's show is still queued. Dropping the record now would
    // leave the button hidden for good if the run ended here.
    EXPECT_EQ(RecordOf(fakes).buttons, (std::vector<std::int32_t>{7}))
        << "a run ending now must still find the buttons";
    fakes.worker.RunAll();
    EXPECT_TRUE(fakes.trayArea.HiddenCommands().empty());
    // Only when the queued work has shown the last button does the record go.
    EXPECT_FALSE(fakes.hiddenRecord.contents.has_value());
}

// A taskbar that draws its icons itself, with one icon of a program's message-only window.
void AddDrawingTaskbar(fake::FakePlatform& platform) {
    platform.windows.Add({0x300, "", true, "Shell_TrayWnd", kNoWindow, 900});
    platform.windows.Add({0x310, "", false, "Holder", kNoWindow, 43});
    // The second entry is the toolbar, and such a taskbar has none.
    platform.trayArea.windows = {0x300, kNoWindow};
    // With no toolbar command to go by, the icon is told apart by its owner window 0x310 and its
    // id 4.
    platform.trayArea.buttons = {{0, "Chat", false, ShellDrawnIcon{0x310, 4, {}, "chat.exe"}}};
}

TEST_F(FormTest, ATaskbarsDrawnIconsAreNamedByTheRecordAndANewStartBringsThemBack) {
    AddDrawingTaskbar(fakes);
    Start();
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    ASSERT_TRUE(fakes.trayArea.buttons[0].hidden);
    const HiddenRecord record = RecordOf(fakes);
    ASSERT_EQ(record.icons.size(), 1u);
    // Handle, process and class are kept together, so that a later run can tell whether the handle
    // still means the same window.
    EXPECT_EQ(record.icons[0].window, (RecordedWindow{0x310, 43, "Holder"}));
    EXPECT_EQ(record.icons[0].uid, 4u);

    // The run is killed; the next one reads what it left.
    fake::FakePlatform next;
    next.kernel.processId = 701;
    // Replaces the whole table, so the earlier run's process is no longer among the running ones
    // and its record counts as left over.
    next.kernel.running = {{701, 8000}};
    AddDrawingTaskbar(next);
    // The new fakes start afresh, so the state that the killed run left in the shell has to be set
    // by hand.
    next.trayArea.buttons[0].hidden = true;
    next.hiddenRecord.contents = fakes.hiddenRecord.contents;
    TForm1 nextForm(next.platform);
    nextForm.Handle = kMainWindow;
    ASSERT_FALSE(nextForm.FormCreate().has_value());
    // Brought back while the form is being created, before its window is ever shown.
    EXPECT_FALSE(next.trayArea.buttons[0].hidden);
    EXPECT_FALSE(next.hiddenRecord.contents.has_value());
}

TEST_F(FormTest, AShellRestartWhileClearedTakesTheIconsItsProgramsAddAgain) {
    AddDrawingTaskbar(fakes);
    Start();
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    // A program that adds its icon again after the shell's restart gets a visible one, while the
    // screen is still cleared.
    fakes.trayArea.buttons[0].hidden = false;

    form.TaskbarCreated();
    EXPECT_TRUE(fakes.trayArea.buttons[0].hidden);
    // The show must cover the icon that was hidden a second time, and then end the record.
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    EXPECT_FALSE(fakes.trayArea.buttons[0].hidden);
    EXPECT_FALSE(fakes.hiddenRecord.contents.has_value());
}

TEST_F(FormTest, APressWhoseRecordCannotBeWrittenGoesOnWithoutAWord) {
    // Hiding takes precedence over keeping the record: the press goes on, though a later run would
    // find nothing to bring back.
    fakes.hiddenRecord.writeFails = true;
    fakes.windows.Add({0x111, "Editor"});
    Start();
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    EXPECT_FALSE(fakes.windows.Visible(0x111));
    EXPECT_TRUE(fakes.boxes.shown.empty());
}

TEST_F(FormTest, ClosingWhileClearedBringsEverythingBackFirst) {
    fakes.files.AddFile(kBinaryFile, MutingSettingsFile());
    fakes.windows.Add({0x111, "Editor"});
    fakes.mixer.volume = 30000;
    Start();
    form.ApplicationEvents1Message({0x999, HookNotifyMessage, 0, kVkEscape});
    // The show must rely on the volume it saved, not on the option, which now says that nothing is
    // muted.
    form.optionsPage().CheckBox11.SetChecked(false);  // mute switched off while cleared

    EXPECT_TRUE(form.FormClose());
    EXPECT_TRUE(fakes.windows.Visible(0x111));
    EXPECT_EQ(fakes.mixer.volume, 30000u) << "the volume it muted comes back all the same";
    EXPECT_FALSE(fakes.hiddenRecord.contents.has_value());
    const auto show = std::find(fakes.log.calls.begin(), fakes.log.calls.end(), "show 273");
    const auto unhook = std::find(fakes.log.calls.begin(), fakes.log.calls.end(), "SetHook 0 0");
    // The screen is restored before the library is stopped, the first step of the close proper.
    EXPECT_LT(show, unhook);
}

struct LeftoverCase {
    const char* name;
    std::optional<std::string> record;
    // Whether the start shows the window. The volume is expected to follow the same answer.
    bool shown;
    bool recordKept;
};

TEST_F(FormTest, StartUpBringsBackWhatARunThatEndedLeftHiddenAndNeverTrustsABrokenRecord) {
    HiddenRecord left;
    left.runProcessId = 555;  // not running any more
    left.runStartTime = 5000;
    left.windows = {{0x111, 42, "Notepad"}};
    left.savedVolume = 12345;
    // Differs from the first record only in the process id. Process 600 is running with the
    // recorded start time, so this run is still alive and its record is not to be touched.
    HiddenRecord stillRunning = left;
    stillRunning.runProcessId = 600;
    const std::string whole = FormatHiddenRecord(left);
    const LeftoverCase cases[] = {
        {"a run that ended", whole, true, false},
        {"a run still going", FormatHiddenRecord(stillRunning), false, true},
        {"cut short", whole.substr(0, whole.size() - 4), false, false},
        {"garbage", std::string("\x01\xFFzz\n"), false, false},
        {"unreadable", std::string(), false, false},
        {"none", std::nullopt, false, false},
    };
    for (const LeftoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        fake::FakePlatform local;
        local.kernel.running[600] = 5000;
        // Starts out hidden, with the class and process id that the record names, so a whole
        // record from an ended run matches it.
        local.windows.Add({0x111, "Editor", false, "Notepad", kNoWindow, 42});
        local.hiddenRecord.contents = c.record;
        local.mixer.volume = 0;
        TForm1 localForm(local.platform);
        localForm.Handle = kMainWindow;
        ASSERT_FALSE(localForm.FormCreate().has_value());
        EXPECT_EQ(local.windows.Visible(0x111), c.shown);
        // 12345 comes from the record. The rejected and absent ones must leave the 0 set above.
        EXPECT_EQ(local.mixer.volume, c.shown ? 12345u : 0u);
        // Only the run still going keeps its record, as it needs it for its own show.
        EXPECT_EQ(local.hiddenRecord.contents.has_value(), c.recordKept);
        EXPECT_TRUE(local.boxes.shown.empty());
    }
}

TEST_F(FormTest, TheEndOfTheSessionSavesThePageShowingWithoutABox) {
    fakes.files.AddFile(kIniFile, "");
    Start();
    form.FormEndSession();
    EXPECT_TRUE(Logged("WriteIniString Dovavov file="));

    // The same save now fails, and a box would hold up the end of the session while it waits for
    // an answer.
    fakes.files.SetReadOnly(kIniFile);
    form.FormEndSession();
    EXPECT_TRUE(fakes.boxes.shown.empty());
}

TEST_F(FormTest, TheLayoutNamesEveryControlOnceAndBindsTheModels) {
    const controls::WindowLayout layout = form.Layout();
    EXPECT_STREQ(layout.caption, "Hushpane 2008 V3.6");
    EXPECT_EQ(layout.clientWidth, 372);
    EXPECT_EQ(layout.clientHeight, 294);
    std::vector<std::string> names;
    for (const auto& control : layout.controls) names.push_back(control.name);
    // Sorting puts equal names side by side for the duplicate check, and the binary search for
    // parents below relies on it too.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const auto& control : layout.controls) {
        SCOPED_TRACE(control.name);
        // A control without a parent name sits directly on the window, so there is nothing to look
        // up.
        if (!control.parent) continue;
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), std::string(control.parent)));
    }
    const auto edit4 = std::find_if(layout.controls.begin(), layout.controls.end(),
                                    [](const auto& c) { return std::string(c.name) == "Edit4"; });
    // Compares addresses: the layout has to point at the page's own model, since a copy would not
    // receive what the user does.
    EXPECT_EQ(edit4->model, &form.hotkeyPage().Edit4);
}

}  // namespace
}  // namespace hushpane
