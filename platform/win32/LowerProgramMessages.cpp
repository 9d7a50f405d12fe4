#include "platform/win32/LowerProgramMessages.h"

#include "platform/win32/SystemFunction.h"

namespace hushpane::win32 {
namespace {

// Not in every SDK's headers: Vista's and Windows 7's values.
constexpr DWORD kMessageFilterAdd = 1;    // MSGFLT_ADD
constexpr DWORD kMessageFilterAllow = 1;  // MSGFLT_ALLOW

using PerWindowFilter = BOOL(WINAPI*)(HWND, UINT, DWORD, void*);
using PerProcessFilter = BOOL(WINAPI*)(UINT, DWORD);

}  // namespace

bool LetThroughFromLowerPrograms(HWND window, UINT message) {
    static const auto perWindow =
        SystemFunction<PerWindowFilter>(L"user32.dll", "ChangeWindowMessageFilterEx");
    if (perWindow) return perWindow(window, message, kMessageFilterAllow, nullptr) != FALSE;
    static const auto perProcess =
        SystemFunction<PerProcessFilter>(L"user32.dll", "ChangeWindowMessageFilter");
    if (perProcess) return perProcess(message, kMessageFilterAdd) != FALSE;
    return true;
}

}  // namespace hushpane::win32
