/*
 * Puts a copy of the program under test into a temporary folder and runs it from there.
 * HushpaneInstall does its file work in the constructor and keeps the outcome in problem_, so a
 * caller looks at that before handing the install to HushpaneProcess, which starts the program at
 * once. From then on the run is followed through its main window, looked up afresh by process id
 * and class on each call, since it may not exist yet or may be gone.
 */
#include "harness/HushpaneProgram.h"

#include <system_error>

#include "harness/Paths.h"
#include "harness/ProgramFacts.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kLibraryWithoutExportFile[] = L"e2e_noexport.dll";
constexpr wchar_t kLibraryRefusingHooksFile[] = L"e2e_refusinghooks.dll";
constexpr milliseconds kCloseTimeout{5000};

std::wstring Quoted(const std::filesystem::path& path) {
    return L"\"" + path.wstring() + L"\"";
}

}  // namespace

HushpaneInstall::HushpaneInstall(HookLibrary library) : HushpaneInstall(library, {}) {}

HushpaneInstall::HushpaneInstall(HookLibrary library, const std::filesystem::path& nestedFolders)
    : installFolder_(nestedFolders.empty() ? folder_.path() : folder_.path() / nestedFolders) {
    if (!folder_.created()) {
        problem_ = L"could not create a temporary folder";
        return;
    }
    std::error_code error;
    // create_directories returns false without an error when the folder is already there, as in a
    // plain install, so only the error code tells failure.
    std::filesystem::create_directories(installFolder_, error);
    if (error) {
        problem_ = L"could not create " + installFolder_.wstring();
        return;
    }
    const std::filesystem::path built = ProgramFolder();
    // The program must be there before a library is worth adding; stopping here also keeps the
    // first problem from being overwritten.
    if (!Copy(built / kProgramFile, kProgramFile)) return;
    switch (library) {
        case HookLibrary::Real:
            Copy(built / kHookLibraryFile, kHookLibraryFile);
            break;
        case HookLibrary::WithoutExport:
            // Copied under the real library's name, so that the program finds it in that one's
            // place.
            Copy(OwnFolder() / kLibraryWithoutExportFile, kHookLibraryFile);
            break;
        case HookLibrary::RefusingHooks:
            Copy(OwnFolder() / kLibraryRefusingHooksFile, kHookLibraryFile);
            break;
        case HookLibrary::Missing:
            break;
    }
}

std::filesystem::path HushpaneInstall::program() const {
    return installFolder_ / kProgramFile;
}

bool HushpaneInstall::Copy(const std::filesystem::path& from, const std::wstring& toName) {
    std::error_code error;
    std::filesystem::copy_file(from, installFolder_ / toName, error);
    if (error) problem_ = L"could not copy " + from.wstring();
    return !error;
}

HushpaneProcess::HushpaneProcess(const HushpaneInstall& install)
    : HushpaneProcess(install, install.folder()) {}

HushpaneProcess::HushpaneProcess(const HushpaneInstall& install,
                                 const std::filesystem::path& currentFolder)
    : process_(Quoted(install.program()), currentFolder.wstring()) {}

HushpaneProcess::~HushpaneProcess() {
    // A clean exit takes the notification-area icon and the input hooks away with it; the
    // ChildProcess kills whatever is left.
    if (process_.IsRunning() && RequestClose()) process_.WaitForExit(kCloseTimeout);
}

HWND HushpaneProcess::MainWindow() const {
    return FindTopLevelWindow(process_.id(), kMainWindowClass);
}

bool HushpaneProcess::WaitUntilInNotificationArea(milliseconds timeout) const {
    return WaitUntil(
        [this] {
            const HWND window = MainWindow();
            return window != nullptr && IsIconic(window) && !IsWindowVisible(window);
        },
        timeout);
}

bool HushpaneProcess::RequestClose() const {
    const HWND window = MainWindow();
    // WM_CLOSE is posted, so true means it was queued, not that the program has quit.
    return window != nullptr && PostMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace hushpane::e2e
