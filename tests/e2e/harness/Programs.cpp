/*
 * Starts the helper processes the tests act on and steers their windows from outside. ChildProcess
 * owns one process from its start to its forced end; the window classes each hold one, build its
 * command line, and then find its windows by process id, class and title on each call.
 * Construction does not wait for the windows, so a caller goes through WaitUntilOpen before using
 * them. The titles put into the command line are the ones searched for later, so they must differ
 * within one program.
 */
#include "harness/Programs.h"

#include <string>
#include <utility>
#include <vector>

#include "harness/Paths.h"
#include "harness/ProgramFacts.h"
#include "harness/WindowQueries.h"
#include "programs/TestWindowsFacts.h"

namespace hushpane::e2e {
namespace {

// Any value will do: it only tells our own termination apart in a debugger.
constexpr UINT kTerminatedExitCode = 0xDEAD;
constexpr milliseconds kTerminationTimeout{5000};
// Wine reports a child that ended while it was still being set up as ERROR_INTERNAL_ERROR.
// Under load that happens now and then to a program that starts normally a moment later.
constexpr int kStartAttempts = 3;
constexpr DWORD kStartRetryPauseMs = 250;

// The quotes keep text with spaces in one argument; nothing is escaped, so the text must not hold
// a quotation mark itself.
std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// The test window set.
using testwindows::kWindowClass;
constexpr wchar_t kTitled[] = L"Hushpane E2E titled window";
constexpr wchar_t kUntitled[] = L"";
constexpr wchar_t kInvisible[] = L"Hushpane E2E invisible window";
// These counts must match the options in WindowSetCommandLine: three visible windows and one
// hidden.
constexpr int kVisibleWindows = 3;
constexpr int kInvisibleWindows = 1;

const wchar_t* Title(TestWindowSet::Kind kind) {
    switch (kind) {
        case TestWindowSet::Kind::Titled:
            return kTitled;
        case TestWindowSet::Kind::Untitled:
            return kUntitled;
        case TestWindowSet::Kind::ShellDesktopTitled:
            return kShellDesktopTitle;
        case TestWindowSet::Kind::Invisible:
            return kInvisible;
    }
    return kUntitled;
}

std::wstring WindowProgramFile() {
    return Quoted((OwnFolder() / testwindows::kProgramFile).wstring());
}

std::wstring WindowSetCommandLine() {
    return WindowProgramFile() + L" " + testwindows::kVisibleOption + Quoted(kTitled) + L" " +
           testwindows::kVisibleOption + Quoted(kUntitled) + L" " + testwindows::kVisibleOption +
           Quoted(kShellDesktopTitle) + L" " + testwindows::kHiddenOption + Quoted(kInvisible);
}

const wchar_t* OptionFor(WindowProgram::Opens opens) {
    switch (opens) {
        case WindowProgram::Opens::Normal:
            return testwindows::kVisibleOption;
        case WindowProgram::Opens::Minimized:
            return testwindows::kMinimizedOption;
        case WindowProgram::Opens::Maximized:
            return testwindows::kMaximizedOption;
        case WindowProgram::Opens::ComesBack:
            return testwindows::kComesBackOption;
        case WindowProgram::Opens::Later:
            return testwindows::kLaterOption;
    }
    return testwindows::kVisibleOption;
}

std::wstring WindowProgramCommandLine(const std::vector<WindowProgram::Window>& windows, int left) {
    std::wstring commandLine =
        WindowProgramFile() + L" " + testwindows::kLeftOption + std::to_wstring(left);
    for (const WindowProgram::Window& window : windows) {
        commandLine += L" " + std::wstring(OptionFor(window.opens)) + Quoted(window.title);
    }
    return commandLine;
}

// The program with a hung window.
constexpr wchar_t kHungProgramFile[] = L"e2e_hung_windows.exe";
constexpr wchar_t kHungProgramClass[] = L"HushpaneE2EHungWindow";
constexpr wchar_t kLiveTitle[] = L"Hushpane E2E live window";
constexpr wchar_t kHungTitle[] = L"Hushpane E2E hung window";
// What the live window takes as the request to let the stuck thread go on (WM_APP + 1).
constexpr UINT kRecoverMessage = WM_APP + 1;
// The time a program that still responds is given to answer; a longer silence is a hang.
constexpr UINT kAnswerTimeoutMs = 300;

// Null as long as the window has not been created, which the polling in
// HungWindowProgram::WaitUntilOpen relies on.
HWND FindTitled(DWORD processId, const std::wstring& title) {
    for (HWND window : TopLevelWindowsOf(processId, kHungProgramClass)) {
        if (WindowText(window) == title) return window;
    }
    return nullptr;
}

}  // namespace

ChildProcess::ChildProcess(const std::wstring& commandLine, const std::wstring& workingFolder)
    : commandLine_(commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    for (int attempt = 1; attempt <= kStartAttempts; ++attempt) {
        // CreateProcessW may write into the command line.
        std::vector<wchar_t> writable(commandLine.begin(), commandLine.end());
        // CreateProcessW expects a terminated string, and the copied range leaves the terminator
        // out.
        writable.push_back(L'\0');
        PROCESS_INFORMATION info{};
        // An empty workingFolder becomes null, which lets the child start in our own current
        // folder.
        if (CreateProcessW(nullptr, writable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                           workingFolder.empty() ? nullptr : workingFolder.c_str(), &startup,
                           &info)) {
            // Only the process is ever waited on or ended; its first thread is nobody's.
            const win32::UniqueHandle thread(info.hThread);
            process_.reset(info.hProcess);
            id_ = info.dwProcessId;
            startError_ = ERROR_SUCCESS;
            return;
        }
        startError_ = GetLastError();
        // Other errors are taken as final. The last attempt returns without a pause, so three
        // attempts cost at most two pauses, 500 ms in all.
        if (startError_ != ERROR_INTERNAL_ERROR || attempt == kStartAttempts) return;
        Sleep(kStartRetryPauseMs);
    }
}

ChildProcess::~ChildProcess() {
    Terminate();
}

bool ChildProcess::IsRunning() const {
    // A zero timeout only asks for the state: WAIT_TIMEOUT means the process has not ended.
    return started() && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT;
}

std::optional<DWORD> ChildProcess::WaitForExit(milliseconds timeout) const {
    if (!started()) return std::nullopt;
    // The exit code is read only after the process has ended; before that it would come back as
    // STILL_ACTIVE.
    if (!WaitUntil([this] { return !IsRunning(); }, timeout)) return std::nullopt;
    DWORD code = 0;
    if (!GetExitCodeProcess(process_.get(), &code)) return std::nullopt;
    return code;
}

bool ChildProcess::WaitUntilIdle(milliseconds timeout) const {
    // WaitForInputIdle returns 0 only when the process is waiting for input; a timeout and a
    // failure both give false.
    return started() && WaitForInputIdle(process_.get(), static_cast<DWORD>(timeout.count())) == 0;
}

void ChildProcess::Terminate() {
    if (!IsRunning()) return;
    // TerminateProcess can return before the process is gone, so the wait below gives it up to
    // five seconds to end.
    TerminateProcess(process_.get(), kTerminatedExitCode);
    WaitForSingleObject(process_.get(), static_cast<DWORD>(kTerminationTimeout.count()));
}

TestWindowSet::TestWindowSet() : process_(WindowSetCommandLine()) {}

bool TestWindowSet::WaitUntilOpen(milliseconds timeout) const {
    return WaitUntil(
        [this] {
            int visible = 0;
            int invisible = 0;
            for (HWND window : TopLevelWindowsOf(process_.id(), kWindowClass)) {
                // Picks which counter to raise. A window created but not yet shown counts as
                // invisible, so a half-opened set may give 2 and 2, and the wait goes on.
                ++(IsWindowVisible(window) ? visible : invisible);
            }
            return visible == kVisibleWindows && invisible == kInvisibleWindows;
        },
        timeout);
}

HWND TestWindowSet::Find(Kind kind) const {
    for (HWND window : TopLevelWindowsOf(process_.id(), kWindowClass)) {
        if (WindowText(window) == Title(kind)) return window;
    }
    return nullptr;
}

// The command line is built from windows_, not from the parameter, which has been moved from;
// windows_ must therefore be declared before process_.
WindowProgram::WindowProgram(std::vector<Window> windows, int left)
    : windows_(std::move(windows)), process_(WindowProgramCommandLine(windows_, left)) {}

bool WindowProgram::WaitUntilOpen(milliseconds timeout) const {
    return WaitUntil(
        [this] {
            for (HWND window : OpenedAtStart()) {
                // Find gives null for a window not created yet, and IsWindowVisible is false for
                // null, so the wait goes on.
                if (!IsWindowVisible(window)) return false;
            }
            return true;
        },
        timeout);
}

HWND WindowProgram::Find(const std::wstring& title) const {
    for (HWND window : TopLevelWindowsOf(process_.id(), kWindowClass)) {
        if (WindowText(window) == title) return window;
    }
    return nullptr;
}

std::vector<HWND> WindowProgram::OpenedAtStart() const {
    std::vector<HWND> opened;
    for (const Window& window : windows_) {
        // Later windows are left out, or WaitUntilOpen would wait for windows that open only on
        // request. A window not found stays in the list as null, so the order of windows_ holds.
        if (window.opens != Opens::Later) opened.push_back(Find(window.title));
    }
    return opened;
}

// True means the message was queued, not that the window has acted on it.
bool WindowProgram::Post(const std::wstring& title, UINT message) const {
    const HWND window = Find(title);
    return window != nullptr && PostMessageW(window, message, 0, 0) != 0;
}

bool WindowProgram::BringToFront(const std::wstring& title) const {
    return Post(title, testwindows::kComeToFront);
}

// Sent rather than posted, so on true the window has already handled the message.
bool WindowProgram::ShowAgain(const std::wstring& title) const {
    const HWND window = Find(title);
    DWORD_PTR result = 0;
    return window != nullptr &&
           SendMessageTimeoutW(window, testwindows::kShowAgain, 0, 0, SMTO_ABORTIFHUNG,
                               static_cast<UINT>(kStepTimeout.count()), &result) != 0;
}

bool WindowProgram::OpenLaterWindows() const {
    const std::vector<HWND> opened = OpenedAtStart();
    return !opened.empty() && opened.front() != nullptr &&
           PostMessageW(opened.front(), testwindows::kOpenLater, 0, 0) != 0;
}

bool WindowProgram::OpenBoxWhileBusy(const std::wstring& title) const {
    return Post(title, testwindows::kOpenBusyBox);
}

LRESULT WindowProgram::TimesCameBack(const std::wstring& title) const {
    // SendMessageW returns the window's answer and blocks until it comes, so the window's thread
    // must be taking messages.
    return SendMessageW(Find(title), testwindows::kQueryCameBack, 0, 0);
}

bool WindowProgram::BoxHiddenWhileBusy() const {
    const std::vector<HWND> opened = OpenedAtStart();
    return !opened.empty() &&
           SendMessageW(opened.front(), testwindows::kQueryBoxHiddenWhileBusy, 0, 0) == 1;
}

HungWindowProgram::HungWindowProgram()
    : process_(Quoted((OwnFolder() / kHungProgramFile).wstring()) + L" --live=" +
               Quoted(kLiveTitle) + L" --hung=" + Quoted(kHungTitle)) {}

bool HungWindowProgram::WaitUntilOpen(milliseconds timeout) const {
    return WaitUntil([this] { return IsWindowVisible(live()) && IsWindowVisible(hung()); },
                     timeout);
}

HWND HungWindowProgram::live() const {
    return FindTitled(process_.id(), kLiveTitle);
}

HWND HungWindowProgram::hung() const {
    return FindTitled(process_.id(), kHungTitle);
}

bool HungWindowProgram::IsHung() const {
    DWORD_PTR result = 0;
    // WM_NULL asks nothing of the window, so only its silence counts. A failure with an error
    // other than ERROR_TIMEOUT, as for a window that is gone, is not a hang.
    return SendMessageTimeoutW(hung(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                               &result) == 0 &&
           GetLastError() == ERROR_TIMEOUT;
}

bool HungWindowProgram::Recover() const {
    // Goes to the live window because the stuck thread takes no messages.
    return PostMessageW(live(), kRecoverMessage, 0, 0) != 0;
}

}  // namespace hushpane::e2e
