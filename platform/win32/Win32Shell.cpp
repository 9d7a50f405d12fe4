#include "platform/win32/Win32Shell.h"

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include <memory>
#include <string>

#include "platform/win32/HwndConversion.h"
#include "platform/win32/Owners.h"

namespace hushpane::win32 {
namespace {

struct OpenRequest {
    HWND owner;
    std::string target;
};

void Open(const OpenRequest& request) {
    // The result is not looked at: a target the shell cannot open is reported by nobody.
    ShellExecuteA(request.owner, "open", request.target.c_str(), "", "", SW_SHOWNORMAL);
}

DWORD WINAPI OpenOnThreadOfItsOwn(void* parameter) {
    const std::unique_ptr<OpenRequest> request(static_cast<OpenRequest*>(parameter));
    // Shell extensions the call may load expect an apartment on the thread that calls it.
    // https://learn.microsoft.com/en-us/windows/win32/api/shellapi/nf-shellapi-shellexecutea
    const ComApartment apartment(COINIT_DISABLE_OLE1DDE);
    Open(*request);
    return 0;
}

}  // namespace

void Win32Shell::OpenDocument(WindowHandle owner, const std::string& target) {
    // Starting a browser can keep the shell busy for seconds; a thread of its own keeps that
    // from holding up the next press.
    auto request = std::make_unique<OpenRequest>(OpenRequest{ToHwnd(owner), target});
    const UniqueHandle thread(
        CreateThread(nullptr, 0, OpenOnThreadOfItsOwn, request.get(), 0, nullptr));
    if (!thread) {
        Open(*request);  // better late than not at all
        return;
    }
    request.release();  // the thread owns it now
}

}  // namespace hushpane::win32
