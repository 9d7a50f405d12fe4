#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/fakes/FakeRegistry.h"
#include "tests/fakes/FakeShortcutWriter.h"
#include "tests/fakes/FakeSystem.h"
#include "settings/StartupShortcut.h"

namespace hushpane {
namespace {

using Calls = std::vector<std::string>;
using Files = std::map<std::string, fake::FakeShortcutWriter::Shortcut>;
using Step = fake::FakeShortcutWriter::Step;

const std::string kShellFolders =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
const std::string kRegistryLookup = "RegQueryValue " + kShellFolders + " Startup";
const std::string kRegistryFolder =
    "C:\\Users\\李雷\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Startup";
const std::string kRegistryLink = kRegistryFolder + "\\Hushpane.lnk";
const std::string kShellFolder = "D:\\Profiles\\lilei\\Startup";
const std::string kShellLink = kShellFolder + "\\Hushpane.lnk";
const std::string kExecutable = "C:\\Program Files\\Hushpane\\Hushpane.exe";
const std::string kCurrentDirectory = "E:\\工作";
const fake::FakeShortcutWriter::Shortcut kExpectedShortcut{kExecutable, kCurrentDirectory};

// A user whose Shell Folders key names the Startup folder, running the program from a
// directory other than its own.
struct World {
    World() {
        registry.SetCurrentUserString(kShellFolders, "Startup", kRegistryFolder);
        writer.systemStartupFolder = kShellFolder;
        kernel.executablePath = kExecutable;
        kernel.currentDirectory = kCurrentDirectory;
    }
    fake::CallLog log;
    fake::FakeRegistry registry{log};
    fake::FakeShortcutWriter writer{log};
    fake::FakeKernel kernel;
    StartupShortcut shortcut{registry, writer, kernel};
};

TEST(StartupShortcutTest, CheckingWritesAShortcutToTheProgramStartingInTheCurrentDirectory) {
    World world;
    EXPECT_EQ(world.shortcut.Update(true), 1);
    EXPECT_EQ(world.writer.files, (Files{{kRegistryLink, kExpectedShortcut}}));
    // Nothing is set on the link beyond its target and working directory, and every interface
    // is released before COM is uninitialised.
    EXPECT_EQ(world.log.calls,
              (Calls{kRegistryLookup, "CoInitialize", "CoCreateInstance ShellLink",
                     "SetPath " + kExecutable, "SetWorkingDirectory " + kCurrentDirectory,
                     "QueryInterface IPersistFile", "Save " + kRegistryLink, "Release IPersistFile",
                     "Release IShellLinkW", "CoUninitialize"}));
}

TEST(StartupShortcutTest, CheckingReplacesAShortcutAlreadyThere) {
    World world;
    world.writer.files[kRegistryLink] = {"C:\\Old\\Hushpane.exe", "C:\\Old"};
    EXPECT_EQ(world.shortcut.Update(true), 1);
    EXPECT_EQ(world.writer.files, (Files{{kRegistryLink, kExpectedShortcut}}));
}

TEST(StartupShortcutTest, EachClickUsesTheFolderAndCurrentDirectoryOfItsMoment) {
    World world;
    world.shortcut.Update(true);
    world.registry.SetCurrentUserString(kShellFolders, "Startup", "F:\\Moved\\Startup");
    world.kernel.currentDirectory = "F:\\Later";
    world.kernel.executablePath = "F:\\Copy\\Hushpane.exe";
    world.shortcut.Update(true);
    EXPECT_EQ(
        world.writer.files,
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
         {kRegistryLookup, "FileExists " + kRegistryLink, "DeleteFile " + kRegistryLink}},
        {"absent", false, {kRegistryLookup, "FileExists " + kRegistryLink}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.writer.files[otherFile] = {"C:\\Other.exe", "C:\\"};
        if (c.present) world.writer.files[kRegistryLink] = kExpectedShortcut;
        EXPECT_EQ(world.shortcut.Update(false), 0);
        EXPECT_EQ(world.writer.files, (Files{{otherFile, {"C:\\Other.exe", "C:\\"}}}));
        EXPECT_EQ(world.log.calls, c.calls);
    }
}

TEST(StartupShortcutTest, WithoutARegistryFolderTheShellsStartupFolderIsUsed) {
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        World world;
        world.registry.RemoveCurrentUserValue(kShellFolders, "Startup");
        if (!checked) world.writer.files[kShellLink] = kExpectedShortcut;
        EXPECT_EQ(world.shortcut.Update(checked), checked ? 1 : 0);
        EXPECT_EQ(world.writer.files, (checked ? Files{{kShellLink, kExpectedShortcut}} : Files{}));
    }
}

TEST(StartupShortcutTest, WithNoStartupFolderAnywhereNothingIsWrittenOrDeleted) {
    // Folder and file name alone would make this path: the root of the current drive.
    const std::string driveRootLink = "\\Hushpane.lnk";
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "checked" : "unchecked");
        World world;
        world.registry.RemoveCurrentUserValue(kShellFolders, "Startup");
        world.writer.systemStartupFolder.clear();
        world.writer.files[driveRootLink] = {"C:\\Other.exe", "C:\\"};
        EXPECT_EQ(world.shortcut.Update(checked), checked ? 1 : 0);
        EXPECT_EQ(world.writer.files, (Files{{driveRootLink, {"C:\\Other.exe", "C:\\"}}}));
        EXPECT_EQ(world.log.calls, (Calls{kRegistryLookup, "SHGetFolderPath Startup"}));
    }
}

TEST(StartupShortcutTest, AFailedStepEndsTheWriteReleasingWhatWasObtained) {
    struct Case {
        const char* name;
        Step failingStep;
        std::string currentDirectory;
        Calls callsBeforeRelease;
        Calls releases;
    };
    const Case cases[] = {
        {"creating the link",
         Step::CreateShellLink,
         kCurrentDirectory,
         {kRegistryLookup, "CoInitialize", "CoCreateInstance ShellLink failed"},
         {"CoUninitialize"}},
        {"setting the target",
         Step::SetPath,
         kCurrentDirectory,
         {kRegistryLookup, "CoInitialize", "CoCreateInstance ShellLink",
          "SetPath " + kExecutable + " failed"},
         {"Release IShellLinkW", "CoUninitialize"}},
        {"reading the current directory",
         Step::None,
         "",
         {kRegistryLookup, "CoInitialize", "CoCreateInstance ShellLink", "SetPath " + kExecutable},
         {"Release IShellLinkW", "CoUninitialize"}},
        {"setting the working directory",
         Step::SetWorkingDirectory,
         kCurrentDirectory,
         {kRegistryLookup, "CoInitialize", "CoCreateInstance ShellLink", "SetPath " + kExecutable,
          "SetWorkingDirectory " + kCurrentDirectory + " failed"},
         {"Release IShellLinkW", "CoUninitialize"}},
        {"getting the file interface",
         Step::QueryFile,
         kCurrentDirectory,
         {kRegistryLookup, "CoInitialize", "CoCreateInstance ShellLink", "SetPath " + kExecutable,
          "SetWorkingDirectory " + kCurrentDirectory, "QueryInterface IPersistFile failed"},
         {"Release IShellLinkW", "CoUninitialize"}},
        {"saving",
         Step::Save,
         kCurrentDirectory,
         {kRegistryLookup, "CoInitialize", "CoCreateInstance ShellLink", "SetPath " + kExecutable,
          "SetWorkingDirectory " + kCurrentDirectory, "QueryInterface IPersistFile",
          "Save " + kRegistryLink + " failed"},
         {"Release IPersistFile", "Release IShellLinkW", "CoUninitialize"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.writer.failingStep = c.failingStep;
        world.kernel.currentDirectory = c.currentDirectory;
        EXPECT_EQ(world.shortcut.Update(true), 1);
        EXPECT_TRUE(world.writer.files.empty());
        Calls expected = c.callsBeforeRelease;
        expected.insert(expected.end(), c.releases.begin(), c.releases.end());
        EXPECT_EQ(world.log.calls, expected);
    }
}

}  // namespace
}  // namespace hushpane
