/*
 * Tests how tray icons are found from the shell's own list: an entry's path is matched to a
 * running program by file name, then the fake shell is asked which of that program's windows holds
 * the icon. Desk wires the fakes to one finder; a test fills desk.list.entries, calls List(), and
 * reads shell.requests to see what was asked. The finder remembers windows between calls, so tests
 * of repeated searches keep one Desk and clear the requests in between, while table rows each
 * build a new Desk.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ShellDrawnIconFinder.h"
#include "tests/fakes/FakeShellDrawnTray.h"
#include "tests/fakes/FakeWindowManager.h"

namespace hushpane {
namespace {

using Request = fake::FakeShellNotifyIcons::Request;

constexpr const char* kSyncPath = "C:\\Program Files\\Sync\\Sync.exe";
// Program Files, as Windows 11 writes it.
constexpr const char* kSyncKnownFolderPath =
    "{6D809377-6AF0-444B-8957-A3773F02200E}\\Sync\\Sync.exe";
constexpr const char* kChatPath = "C:\\Users\\me\\AppData\\Local\\Chat\\chat.exe";
constexpr const char* kChatGuid = "{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}";

constexpr std::uint32_t kSyncProcess = 10;
constexpr std::uint32_t kChatProcess = 20;
// Owns a window but no icon, and no list entry names it, so its window must not turn up among
// those asked.
constexpr std::uint32_t kOtherProcess = 30;
// Sync's windows: two top-level ones, and the message-only one that holds its icons.
constexpr WindowHandle kSyncMain = 0x110;
constexpr WindowHandle kSyncTool = 0x111;
constexpr WindowHandle kSyncMessages = 0x112;
constexpr WindowHandle kChatMain = 0x210;
constexpr WindowHandle kOtherMain = 0x310;

// The GUID slot stays empty, so only the UID can identify the icon. The default of 1 for promoted
// is the one value with which the finder goes on to ask the shell whether the icon is displayed.
NotifyIconListEntry Entry(std::optional<std::string> path, std::optional<std::uint32_t> uid,
                          std::string tooltip = "Sync",
                          std::optional<std::uint32_t> promoted = 1u) {
    return {std::move(path), uid, std::nullopt, std::move(tooltip), promoted};
}

// Has no UID, so the icon can be found only by its GUID and is reported with kNoWindow and UID 0.
NotifyIconListEntry GuidEntry(std::string path, std::string guid) {
    return {std::move(path), std::nullopt, std::move(guid), "Chat", 1u};
}

// A desktop of three programs, the shell holding Sync's icons 1 and 2 on its message-only
// window and Chat's on its main window.
class Desk {
  public:
    // Members are built in this order: windows takes log, and finder takes the four fakes above
    // it, so each must stay below what it is given.
    fake::CallLog log;
    fake::FakeNotifyIconList list;
    fake::FakeRunningPrograms programs;
    fake::FakeWindowManager windows{log};
    fake::FakeShellNotifyIcons shell;
    ShellDrawnIconFinder finder{list, programs, windows, shell};

    Desk() {
        programs.programs = {
            {kSyncProcess, "Sync.exe"}, {kChatProcess, "chat.exe"}, {kOtherProcess, "other.exe"}};
        // Sync's windows are mixed with another program's on purpose. The expected search order,
        // kSyncMain then kSyncTool, follows the order of these calls with kOtherMain passed over.
        windows.Add({.handle = kSyncMain, .processId = kSyncProcess});
        windows.Add({.handle = kOtherMain, .processId = kOtherProcess});
        windows.Add({.handle = kSyncTool, .processId = kSyncProcess});
        windows.Add({.handle = kChatMain, .processId = kChatProcess});
        windows.Add({.handle = kSyncMessages, .processId = kSyncProcess, .messageOnly = true});
        // Tests reach into this list by position: 0 is Sync's icon 1 and 2 is Chat's icon. Further
        // icons must be appended at the end.
        shell.icons = {
            {{kSyncMessages, 1, {}, {}}}, {{kSyncMessages, 2, {}, {}}}, {{kChatMain, 7, {}, {}}}};
    }

    // The icons as (window, uid, guid) with their tooltips and hidden flags.
    struct Found {
        WindowHandle window;
        std::uint32_t uid;
        std::string guid;
        std::string text;
        bool hidden;
        bool operator==(const Found&) const = default;
    };
    // Keeps the finder's order, so comparing the result also checks that icons come out in the
    // order of their entries.
    std::vector<Found> List() {
        std::vector<Found> found;
        for (const TrayButton& button : finder.ListIcons()) {
            found.push_back({button.icon->window, button.icon->uid, button.icon->guid, button.text,
                             button.hidden});
        }
        return found;
    }
    // Only "holds" requests count as the search for a window; "displayed" requests are left out.
    // Order and repeats are kept, so a window asked twice shows up twice.
    std::vector<WindowHandle> WindowsAsked() const {
        std::vector<WindowHandle> asked;
        for (const Request& request : shell.requests) {
            if (request.kind == "holds") asked.push_back(request.window);
        }
        return asked;
    }
};

struct ListingCase {
    const char* name;
    std::vector<NotifyIconListEntry> entries;
    std::vector<Desk::Found> found;
};

TEST(ShellDrawnIconFinderTest, ListsTheIconsTheShellsListNamesAndTheShellHolds) {
    // Only the part after the last backslash decides the program: "C:\\PROGRA~1\\Sync\\SYNC.EXE"
    // gives SYNC.EXE, which matches Sync.exe when case is ignored, while "C:\\Program Files\\"
    // gives an empty name that matches nothing. Two entries that lead to the same window and UID
    // yield one icon. An unusable entry is skipped without ending the listing, so in the last row
    // Chat's icon still appears.
    const ListingCase cases[] = {
        {"a plain path", {Entry(kSyncPath, 1)}, {{kSyncMessages, 1, "", "Sync", false}}},
        {"a known folder's id for its folder",
         {Entry(kSyncKnownFolderPath, 2)},
         {{kSyncMessages, 2, "", "Sync", false}}},
        {"the file name in another letter case",
         {Entry("C:\\PROGRA~1\\Sync\\SYNC.EXE", 1)},
         {{kSyncMessages, 1, "", "Sync", false}}},
        {"one program with two icons",
         {Entry(kSyncPath, 1, "Sync"), Entry(kSyncPath, 2, "Sync paused")},
         {{kSyncMessages, 1, "", "Sync", false}, {kSyncMessages, 2, "", "Sync paused", false}}},
        {"one icon listed twice, under two paths of its program",
         {Entry(kSyncPath, 1), Entry(kSyncKnownFolderPath, 1)},
         {{kSyncMessages, 1, "", "Sync", false}}},
        {"an icon the shell no longer holds", {Entry(kSyncPath, 3)}, {}},
        {"an entry of a program that no longer runs", {Entry("C:\\Old\\gone.exe", 1)}, {}},
        {"no UID and no GUID", {Entry(kSyncPath, std::nullopt)}, {}},
        {"no executable path, or one that is not a string", {Entry(std::nullopt, 1)}, {}},
        {"a path that ends in a folder", {Entry("C:\\Program Files\\", 1)}, {}},
        {"no tooltip",
         {{kSyncPath, 1u, std::nullopt, std::nullopt, 1u}},
         {{kSyncMessages, 1, "", "", false}}},
        {"a GUID icon the shell changes for us",
         {GuidEntry(kChatPath, kChatGuid)},
         {{kNoWindow, 0, kChatGuid, "Chat", false}}},
        {"a GUID that is not one", {GuidEntry(kChatPath, "{0A1B2C3D}")}, {}},
        {"a damaged entry among good ones",
         {Entry(kSyncPath, std::nullopt), Entry(std::nullopt, 2), Entry("chat.exe", 7, "Chat")},
         {{kChatMain, 7, "", "Chat", false}}},
    };
    for (const ListingCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Desk for each row keeps windows remembered in one row from answering for the next.
        Desk desk;
        // Held under its GUID alone, with no window and UID 0. It is there in every row, so rows
        // that do not name it also show that an icon missing from the list is not reported.
        desk.shell.icons.push_back({{kNoWindow, 0, kChatGuid, {}}});
        desk.list.entries = c.entries;
        EXPECT_EQ(desk.List(), c.found);
    }
}

TEST(ShellDrawnIconFinderTest, WithoutTheShellsListThereIsNothingToListAndNoProcessIsAsked) {
    Desk desk;
    EXPECT_TRUE(desk.finder.ListIcons().empty());
    EXPECT_EQ(desk.programs.listed, 0);
    // The list is now present but has no entries, unlike the call above, where none was set. Both
    // must stop before the programs are enumerated or the shell is asked.
    desk.list.entries = std::vector<NotifyIconListEntry>{};
    EXPECT_TRUE(desk.finder.ListIcons().empty());
    EXPECT_EQ(desk.programs.listed, 0);
    EXPECT_TRUE(desk.shell.requests.empty());
}

TEST(ShellDrawnIconFinderTest, AsksOnlyTheListedProgramsWindowsTopLevelOnesFirstUntilOneAnswers) {
    Desk desk;
    // The entry names Sync.exe only, so kChatMain and kOtherMain must be missing from the windows
    // asked. UID 1 sits on kSyncMessages, so both top-level windows are asked in vain first.
    desk.list.entries = {Entry(kSyncPath, 1)};
    EXPECT_EQ(desk.List(), (std::vector<Desk::Found>{{kSyncMessages, 1, "", "Sync", false}}));
    // Windows leaves message-only windows out of the top-level ones: a search that looked only
    // there would never find the icon.
    EXPECT_EQ(desk.WindowsAsked(),
              (std::vector<WindowHandle>{kSyncMain, kSyncTool, kSyncMessages}));
}

TEST(ShellDrawnIconFinderTest, AWindowListedAmongBothKindsAsWineListsItIsAskedOnce) {
    Desk desk;
    desk.windows.Find(kSyncMessages)->messageOnly = false;
    desk.windows.Add({.handle = kSyncMessages + 1, .processId = kSyncProcess, .messageOnly = true});
    // No window holds UID 9, so the search cannot stop early and runs through all of Sync's
    // windows. Only then would a window asked twice be seen as a repeat.
    desk.list.entries = {Entry(kSyncPath, 9)};
    EXPECT_TRUE(desk.List().empty()) << "no window answers: nothing is listed";
    EXPECT_EQ(desk.WindowsAsked(),
              (std::vector<WindowHandle>{kSyncMain, kSyncTool, kSyncMessages, kSyncMessages + 1}));
}

TEST(ShellDrawnIconFinderTest, LastTimesWindowIsTakenWithoutAskingWhileItsProgramHasIt) {
    Desk desk;
    desk.list.entries = {Entry(kSyncPath, 1), Entry("chat.exe", 7, "Chat")};
    // This first listing fills the finder's memory with kSyncMessages for Sync and kChatMain for
    // Chat. The requests are then cleared so that only the second listing's are counted.
    desk.List();
    desk.shell.requests.clear();

    EXPECT_EQ(desk.List().size(), 2u);
    EXPECT_TRUE(desk.WindowsAsked().empty()) << "a later press asks the shell nothing to find them";

    // The window went, and its handle now names another program's window.
    desk.windows.Destroy(kChatMain);
    // The same handle exists again under process 30, so checking that the remembered window still
    // exists is not enough; its owner must be compared too.
    desk.windows.Add({.handle = kChatMain, .processId = kOtherProcess});
    constexpr WindowHandle kChatNewMain = 0x220;
    desk.windows.Add({.handle = kChatNewMain, .processId = kChatProcess});
    desk.shell.icons[2].name.window = kChatNewMain;
    desk.shell.requests.clear();
    EXPECT_EQ(desk.List(), (std::vector<Desk::Found>{{kSyncMessages, 1, "", "Sync", false},
                                                     {kChatNewMain, 7, "", "Chat", false}}));
    // Sync's remembered window still belongs to Sync and is taken unasked. For Chat the search
    // starts again, and kChatMain is not asked because it now belongs to another program.
    EXPECT_EQ(desk.WindowsAsked(), (std::vector<WindowHandle>{kChatNewMain}));
}

TEST(ShellDrawnIconFinderTest, AWindowTheShellRefusedIsSearchedForAfreshNextTime) {
    Desk desk;
    desk.list.entries = {Entry(kSyncPath, 1)};
    desk.List();
    // The program moved its icon to another of its windows.
    desk.shell.icons[0].name.window = kSyncTool;
    // The shell holds UID 1 on kSyncTool by now, so a change addressed to kSyncMessages fails, and
    // that failure makes the finder forget the window. Without it the next listing would take
    // kSyncMessages from memory, since Sync still owns that window.
    EXPECT_FALSE(desk.finder.SetHidden({kSyncMessages, 1, {}, kSyncPath}, true));
    desk.shell.requests.clear();

    EXPECT_EQ(desk.List(), (std::vector<Desk::Found>{{kSyncTool, 1, "", "Sync", false}}));
    // The search starts over at kSyncMain and stops at kSyncTool, which now answers, so
    // kSyncMessages is not reached.
    EXPECT_EQ(desk.WindowsAsked(), (std::vector<WindowHandle>{kSyncMain, kSyncTool}));
    EXPECT_TRUE(desk.finder.SetHidden({kSyncTool, 1, {}, kSyncPath}, true));
    EXPECT_TRUE(desk.shell.icons[0].hidden);
}

TEST(ShellDrawnIconFinderTest, AGuidIconOfAnotherProgramTheShellWillNotChangeIsNotListed) {
    Desk desk;
    desk.shell.icons.push_back({{kNoWindow, 0, kChatGuid, {}}});
    desk.shell.foreignGuids = {kChatGuid};
    desk.list.entries = {GuidEntry(kChatPath, kChatGuid)};
    EXPECT_TRUE(desk.List().empty());
    // One request without a window is all a GUID icon gets: a refusal is not followed by a search
    // through Chat's windows or by a "displayed" request.
    EXPECT_EQ(desk.shell.requests, (std::vector<Request>{{"holds", kNoWindow, 0, kChatGuid}}));
}

struct HiddenCase {
    const char* name;
    std::optional<std::uint32_t> promoted;
    // Empty when the system cannot tell; the icon then counts as not hidden.
    std::optional<bool> displayed;
    bool hidden;
    bool displayAsked;
};

TEST(ShellDrawnIconFinderTest, AnIconOnTheTaskbarTheShellDoesNotDisplayWasHiddenByItsProgram) {
    // Hidden needs both promoted equal to 1 and a definite "not displayed". The fourth row is also
    // not displayed, but with promoted at 0 that says nothing about the program, so the shell is
    // not even asked.
    const HiddenCase cases[] = {
        {"on the taskbar, displayed", 1u, true, false, true},
        {"on the taskbar, not displayed", 1u, false, true, true},
        {"on the taskbar, the system cannot tell", 1u, std::nullopt, false, true},
        {"in the hidden-icons menu, which is never displayed", 0u, false, false, false},
        {"nowhere listed", std::nullopt, false, false, false},
    };
    for (const HiddenCase& c : cases) {
        SCOPED_TRACE(c.name);
        Desk desk;
        desk.shell.icons[0].displayed = c.displayed;
        desk.list.entries = {Entry(kSyncPath, 1, "Sync", c.promoted)};
        const std::vector<Desk::Found> found = desk.List();
        // Must be an ASSERT, as found[0] is read right after it.
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].hidden, c.hidden);
        EXPECT_EQ(desk.shell.Count("displayed"), c.displayAsked ? 1 : 0);
    }
}

}  // namespace
}  // namespace hushpane
