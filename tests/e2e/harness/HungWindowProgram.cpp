#include "harness/HungWindowProgram.h"

#include <string>

#include "harness/Paths.h"
#include "harness/WindowQueries.h"

namespace hushpane::e2e {
namespace {

constexpr wchar_t kProgramFile[] = L"e2e_hung_windows.exe";
constexpr wchar_t kWindowClass[] = L"HushpaneE2EHungWindow";
constexpr wchar_t kLiveTitle[] = L"Hushpane E2E live window";
constexpr wchar_t kHungTitle[] = L"Hushpane E2E hung window";
// What the live window takes as the request to let the stuck thread go on (WM_APP + 1).
constexpr UINT kRecoverMessage = WM_APP + 1;
// The time a program that still responds is given to answer; a longer silence is a hang.
constexpr UINT kAnswerTimeoutMs = 300;

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

HWND FindTitled(DWORD processId, const std::wstring& title) {
    for (HWND window : TopLevelWindowsOf(processId, kWindowClass)) {
        if (WindowText(window) == title) return window;
    }
    return nullptr;
}

}  // namespace

HungWindowProgram::HungWindowProgram()
    : process_(Quoted((OwnFolder() / kProgramFile).wstring()) + L" --live=" + Quoted(kLiveTitle) +
               L" --hung=" + Quoted(kHungTitle)) {}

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
    return SendMessageTimeoutW(hung(), WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kAnswerTimeoutMs,
                               &result) == 0 &&
           GetLastError() == ERROR_TIMEOUT;
}

bool HungWindowProgram::Recover() const {
    return PostMessageW(live(), kRecoverMessage, 0, 0) != 0;
}

}  // namespace hushpane::e2e
