/*
 * Tests the shortcut in the user's Startup folder that follows an auto-start check box. Update()
 * looks for the folder in the registry, falls back on the shell's answer, then writes the shortcut
 * when checked or deletes it when unchecked, and returns 1 or 0 after the box whatever became of
 * the file. World joins the fakes through one call log, so the tests compare both the files left
 * behind and the exact order of calls.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "settings/StartupShortcut.h"
#include "tests/fakes/FakeKernel.h"
#include "tests/fakes/FakeRegistry.h"
#include "tests/fakes/FakeStartupLinks.h"

namespace hushpane {
namespace {

using Calls = std::vector<std::string>;
using Files = std::map<std::string, fake::FakeStartupLinks::Shortcut>;

const std::string kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const std::string kRegistryLookup = "RegQueryValue " + kShellFolders + " Startup";
const std::string kRegistryFolder =
    "C:\\Users\\李雷\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";
const std::string kRegistryLink = kRegistryFolder + "\\Hushpane.lnk";
// Differs from kRegistryFolder, so the path of the resulting link shows which source supplied the
// folder.
const std::string kShellFolder = "D:\\Profiles\\lilei\\Startup";
const std::string kShellLink = kShellFolder + "\\Hushpane.lnk";
const std::string kExecutable = "C:\\Program Files\\Hushpane\\Hushpane.exe";
const std::string kCurrentDirectory = "E:\\工作";
const fake::FakeStartupLinks::Shortcut kExpectedShortcut{kExecutable, kCurrentDirectory};

// A user whose Shell Folders key names the Startup folder, running the program from a
// directory other than its own.
struct World {
    // The body runs after all members are built, shortcut included, so these values count only
    // because Update() reads them when it is called.
    World() {
        registry.SetCurrentUserString(kShellFolders, "Startup", kRegistryFolder);
        links.shellStartupFolder = kShellFolder;
        kernel.executablePath = kExecutable;
        kernel.currentDirectory = kCurrentDirectory;
    }
    // Must come first, since registry and links take it when they are built; shortcut comes last
    // because it takes the three fakes.
    fake::CallLog log;
    fake::FakeRegistry registry{log};
    fake::FakeStartupLinks links{log};
    fake::FakeKernel kernel;
    StartupShortcut shortcut{registry, links, kernel};
};

TEST(StartupShortcutTest, CheckingWritesAShortcutToTheProgramStartingInTheCurrentDirectory) {
    World world;
    EXPECT_EQ(world.shortcut.Update(true), 1);
    EXPECT_EQ(world.links.files, (Files{{kRegistryLink, kExpectedShortcut}}));
    // There is no ShortcutExists call, because writing does not depend on what is there, and no
    // ShellStartupFolder call, because the registry gave a folder.
    EXPECT_EQ(world.log.calls, (Calls{kRegistryLookup, "WriteShortcut " + kRegistryLink}));
}

TEST(StartupShortcutTest, CheckingReplacesAShortcutAlreadyThere) {
    World world;
    world.links.files[kRegistryLink] = {"C:\\Old\\Hushpane.exe", "C:\\Old"};
    EXPECT_EQ(world.shortcut.Update(true), 1);
    // The whole map is compared, so a second link beside the old one would fail as well.
    EXPECT_EQ(world.links.files, (Files{{kRegistryLink, kExpectedShortcut}}));
}

TEST(StartupShortcutTest, EachClickUsesTheFolderAndCurrentDirectoryOfItsMoment) {
    World world;
    world.shortcut.Update(true);
    world.registry.SetCurrentUserString(kShellFolders, "Startup", "F:\\Moved\\Startup");
    world.kernel.currentDirectory = "F:\\Later";
    world.kernel.executablePath = "F:\\Copy\\Hushpane.exe";
    world.shortcut.Update(true);
    // The link from the first click stays in the old folder untouched, so two files are expected,
    // each with the executable and directory of its own click.
    EXPECT_EQ(
        world.links.files,
        (Files{{kRegistryLink, kExpectedShortcut},
               {"F:\\Moved\\Startup\\Hushpane.lnk", {"F:\\Copy\\Hushpane.exe", "F:\\Later"}}}));
}

TEST(StartupShortcutTest, UncheckingDeletesTheShortcutOnlyWhenOneIsThere) {
    const std::string otherFile = kRegistryFolder + "\\Other.lnk";
    struct Case {
        const char* name;
        bool present;
        Calls calls;
    };
    const Case cases[] = {
        {"present",
         true,
         {kRegistryLookup, "ShortcutExists " + kRegistryLink, "DeleteShortcut " + kRegistryLink}},
        {"absent", false, {kRegistryLookup, "ShortcutExists " + kRegistryLink}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        // A neighbour in the same folder that must survive, which shows that only the program's
        // own link is deleted.
        world.links.files[otherFile] = {"C:\\Other.exe", "C:\\"};
        if (c.present) world.links.files[kRegistryLink] = kExpectedShortcut;
        EXPECT_EQ(world.shortcut.Update(false), 0);
        EXPECT_EQ(world.links.files, (Files{{otherFile, {"C:\\Other.exe", "C:\\"}}}));
        EXPECT_EQ(world.log.calls, c.calls);
    }
}

TEST(StartupShortcutTest, WithoutARegistryFolderTheShellsStartupFolderIsUsed) {
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        World world;
        world.registry.RemoveCurrentUserValue(kShellFolders, "Startup");
        // Unchecking starts with the link in the shell's folder, so the empty map expected below
        // proves that the deletion used the fallback folder too.
        if (!checked) world.links.files[kShellLink] = kExpectedShortcut;
        EXPECT_EQ(world.shortcut.Update(checked), checked ? 1 : 0);
        EXPECT_EQ(world.links.files, (checked ? Files{{kShellLink, kExpectedShortcut}} : Files{}));
    }
}

TEST(StartupShortcutTest, WithNoStartupFolderAnywhereNothingIsWrittenOrDeleted) {
    // Folder and file name alone would make this path: the root of the current drive.
    const std::string driveRootLink = "\\Hushpane.lnk";
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        World world;
        world.registry.RemoveCurrentUserValue(kShellFolders, "Startup");
        world.links.shellStartupFolder.clear();
        // A file planted at that path reveals either mistake: a write would change its target and
        // a delete would remove it.
        world.links.files[driveRootLink] = {"C:\\Other.exe", "C:\\"};
        EXPECT_EQ(world.shortcut.Update(checked), checked ? 1 : 0);
        EXPECT_EQ(world.links.files, (Files{{driveRootLink, {"C:\\Other.exe", "C:\\"}}}));
        // Both sources are asked, the registry first, and then the work ends without so much as an
        // existence check.
        EXPECT_EQ(world.log.calls, (Calls{kRegistryLookup, "ShellStartupFolder"}));
    }
}

TEST(StartupShortcutTest, WithoutACurrentDirectoryNoShortcutIsWritten) {
    World world;
    world.kernel.currentDirectory.clear();
    EXPECT_EQ(world.shortcut.Update(true), 1);
    EXPECT_TRUE(world.links.files.empty());
    // The folder was found, yet no write is attempted. The result is still 1, as it reports the
    // box and not the file.
    EXPECT_EQ(world.log.calls, (Calls{kRegistryLookup}));
}

TEST(StartupShortcutTest, AShortcutThatCannotBeWrittenLeavesAutoStartFollowingTheBox) {
    World world;
    world.links.writeFails = true;
    EXPECT_EQ(world.shortcut.Update(true), 1);
    EXPECT_TRUE(world.links.files.empty());
    // The attempt is logged though no file results, and it is made once, with no retry and no
    // other folder tried.
    EXPECT_EQ(world.log.calls, (Calls{kRegistryLookup, "WriteShortcut " + kRegistryLink}));
}

}  // namespace
}  // namespace hushpane
