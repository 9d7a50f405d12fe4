#include "platform/win32/Win32WindowShowEvents.h"

#include <utility>

#include "platform/win32/HwndConversion.h"

namespace hushpane::win32 {
namespace {

// Only the user-interface thread starts, stops and hears it.
Win32WindowShowEvents* running = nullptr;

}  // namespace

void Win32WindowShowEvents::Start(std::function<void(WindowHandle)> onShown) {
    Stop();
    onShown_ = std::move(onShown);
    // Out of context: the events come to this thread's message loops as they are posted, and
    // nothing of ours is loaded into other programs. Our own windows are none of the watch's.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setwineventhook
    hook_.reset(SetWinEventHook(EVENT_OBJECT_SHOW, EVENT_OBJECT_SHOW, nullptr, &OnEvent, 0, 0,
                                WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS));
    if (hook_) running = this;
}

void Win32WindowShowEvents::Stop() {
    hook_.reset();
    if (running == this) running = nullptr;
    onShown_ = nullptr;
}

void CALLBACK Win32WindowShowEvents::OnEvent(HWINEVENTHOOK /*hook*/, DWORD /*event*/, HWND window,
                                             LONG object, LONG child, DWORD /*thread*/,
                                             DWORD /*time*/) {
    // The window itself, not a caret, cursor or control inside it.
    if (running == nullptr || window == nullptr || object != OBJID_WINDOW ||
        child != CHILDID_SELF) {
        return;
    }
    // Held by value: the call may stop the events.
    const std::function<void(WindowHandle)> onShown = running->onShown_;
    onShown(FromHwnd(window));
}

}  // namespace hushpane::win32
