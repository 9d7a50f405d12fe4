#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

#include "harness/Files.h"
#include "harness/Programs.h"

namespace hushpane::e2e {

// Which HushpaneEng.dll sits beside the program.
enum class HookLibrary {
    Real,
    Missing,
    // A DLL of that name which loads but lacks the export the program needs.
    WithoutExport,
    // A DLL of that name whose export says the system refused its hooks.
    RefusingHooks,
};

// Hushpane.exe copied with the chosen library into a folder of its own, as a user would unpack
// it; the program reads its settings from its own folder, so no run sees another's.
class HushpaneInstall {
  public:
    explicit HushpaneInstall(HookLibrary library);
    // Installed in nested folders of those names inside a folder of its own.
    HushpaneInstall(HookLibrary library, const std::filesystem::path& nestedFolders);

    // Empty when the install is complete, else what went wrong.
    const std::wstring& problem() const { return problem_; }
    std::filesystem::path program() const;
    // Where it is installed, for the files a test puts beside it.
    const std::filesystem::path& folder() const { return installFolder_; }

  private:
    bool Copy(const std::filesystem::path& from, const std::wstring& toName);

    TempFolder folder_;
    std::filesystem::path installFolder_;
    std::wstring problem_;
};

// One run of the installed program. When the test is done with it, it is closed through its
// main window like a user would quit it, and killed only if that does not work.
class HushpaneProcess {
  public:
    // Started in its own folder, as a shortcut to it would start it.
    explicit HushpaneProcess(const HushpaneInstall& install);
    // Started with another current folder, as from a command prompt elsewhere.
    HushpaneProcess(const HushpaneInstall& install, const std::filesystem::path& currentFolder);
    ~HushpaneProcess();
    HushpaneProcess(const HushpaneProcess&) = delete;
    HushpaneProcess& operator=(const HushpaneProcess&) = delete;

    ChildProcess& process() { return process_; }
    const ChildProcess& process() const { return process_; }

    // Its main window, or null while it has none.
    HWND MainWindow() const;
    // Until start-up is over: the main window was shown, minimised and hidden, leaving only
    // the notification-area icon. Minimising happens only on its first activation, so a
    // minimised window proves it was on screen.
    bool WaitUntilInNotificationArea(milliseconds timeout = kStepTimeout) const;
    // Asks it to quit as closing its main window does; false if it has no main window.
    bool RequestClose() const;

  private:
    ChildProcess process_;
};

}  // namespace hushpane::e2e
