/*
 * Starts a helper program with one window per Kind and finds those windows again by process, class
 * and title. The titles passed on the command line are the ones Title returns, so both must change
 * together, along with the expected counts.
 */
#include "harness/TestWindowSet.h"

#include <string>

#include "harness/Paths.h"
#include "harness/ProgramFacts.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kProgramFile[] = L"e2e_windows.exe";
constexpr wchar_t kWindowClass[] = L"HushpaneE2EWindow";
constexpr wchar_t kTitled[] = L"Hushpane E2E titled window";
constexpr wchar_t kUntitled[] = L"";
constexpr wchar_t kInvisible[] = L"Hushpane E2E invisible window";
// The number of --visible options in CommandLine; kInvisibleWindows is the number of --hidden
// ones.
constexpr int kVisibleWindows = 3;
constexpr int kInvisibleWindows = 1;

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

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
    // Reached only by a value outside the enumeration; the switch covers each named kind.
    return kUntitled;
}

// The quotes keep a title with spaces in one argument.
std::wstring CommandLine() {
    return Quoted((OwnFolder() / kProgramFile).wstring()) + L" --visible=" + Quoted(kTitled) +
           L" --visible=" + Quoted(kUntitled) + L" --visible=" + Quoted(kShellDesktopTitle) +
           L" --hidden=" + Quoted(kInvisible);
}

}  // namespace

TestWindowSet::TestWindowSet() : process_(CommandLine()) {}

bool TestWindowSet::WaitUntilOpen(milliseconds timeout) const {
    return WaitUntil(
        [this] {
            int visible = 0;
            int invisible = 0;
            for (HWND window : TopLevelWindowsOf(process_.id(), kWindowClass)) {
                // The conditional picks which counter to increment. A window meant to be visible
                // counts as invisible until it is shown, so the exact totals match only once all
                // three are up.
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

}  // namespace hushpane::e2e
