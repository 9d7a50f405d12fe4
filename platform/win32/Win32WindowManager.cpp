#include "platform/win32/Win32WindowManager.h"

#include <windows.h>

#include <string>
#include <vector>

#include "platform/win32/HwndConversion.h"

namespace hushpane::win32 {
namespace {

BOOL CALLBACK VisitWindow(HWND window, LPARAM visit) {
    (*reinterpret_cast<const std::function<void(WindowHandle)>*>(visit))(FromHwnd(window));
    return TRUE;
}

}  // namespace

void Win32WindowManager::EnumerateTopLevelWindows(const std::function<void(WindowHandle)>& visit) {
    // With no desktop named, EnumDesktopWindows lists the current desktop's top-level windows,
    // which is what EnumWindows lists, in the same order. Wine's EnumWindows asks its server
    // about every window once more before visiting it: a round trip per window, paid by every
    // hide press before its first window may go. Wine's EnumDesktopWindows also lists the
    // message-only windows, which are never visible.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-enumdesktopwindows
    EnumDesktopWindows(nullptr, VisitWindow, reinterpret_cast<LPARAM>(&visit));
}

// The message-only windows are the children of HWND_MESSAGE, listed one after another by
// FindWindowEx: EnumWindows and EnumChildWindows leave them out.
// https://learn.microsoft.com/en-us/windows/win32/winmsg/window-features#message-only-windows
void Win32WindowManager::EnumerateMessageOnlyWindows(
    const std::function<void(WindowHandle)>& visit) {
    for (HWND window = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); window != nullptr;
         window = FindWindowExW(HWND_MESSAGE, window, nullptr, nullptr)) {
        visit(FromHwnd(window));
    }
}

bool Win32WindowManager::IsWindow(WindowHandle window) {
    return ::IsWindow(ToHwnd(window));
}

bool Win32WindowManager::IsWindowVisible(WindowHandle window) {
    return ::IsWindowVisible(ToHwnd(window));
}

bool Win32WindowManager::IsShown(WindowHandle window) {
    // The window's own style bit, which ShowWindow sets and clears. IsWindowVisible also walks
    // the parents, which for a window of the desktop says nothing more: under Wine that is a
    // second round trip to the server for every window of another program, and the watch of a
    // cleared screen asks about each recorded window every second.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-iswindowvisible
    return (GetWindowLongPtrW(ToHwnd(window), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string Win32WindowManager::GetWindowTextAnsi(WindowHandle window, int bufferSize) {
    std::vector<char> buffer(static_cast<std::size_t>(bufferSize) + 1, '\0');
    const int length = GetWindowTextA(ToHwnd(window), buffer.data(), bufferSize);
    return std::string(buffer.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
}

void Win32WindowManager::ShowWindow(WindowHandle window, ShowCommand command) {
    // ShowWindow waits for the window's own thread, so one frozen program would stop a whole
    // press; the asynchronous call leaves the change in that thread's queue instead. For a
    // window of our own thread it acts at once, like ShowWindow.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-showwindowasync
    // SW_SHOWNA, not SW_SHOW: activating each window in turn would restack them one by one and
    // cost the press a round of activation messages per window, and SW_SHOWNOACTIVATE would
    // restore a minimised window.
    ::ShowWindowAsync(ToHwnd(window), command == ShowCommand::ShowNoActivate ? SW_SHOWNA : SW_HIDE);
}

std::string Win32WindowManager::GetWindowClassName(WindowHandle window) {
    // Class names are at most 256 characters.
    char name[257] = {};
    const int length = GetClassNameA(ToHwnd(window), name, static_cast<int>(sizeof(name)));
    return std::string(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

std::uint32_t Win32WindowManager::GetWindowProcessId(WindowHandle window) {
    DWORD processId = 0;
    GetWindowThreadProcessId(ToHwnd(window), &processId);
    return processId;
}

bool Win32WindowManager::IsHung(WindowHandle window) {
    // Asks the system's own bookkeeping; the window's thread is not involved.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-ishungappwindow
    return ::IsHungAppWindow(ToHwnd(window));
}

bool Win32WindowManager::IsTopmost(WindowHandle window) {
    return (GetWindowLongPtrW(ToHwnd(window), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

void Win32WindowManager::PlaceBelow(WindowHandle window, WindowHandle above) {
    // SWP_ASYNCWINDOWPOS posts the change to the window's own thread instead of waiting for it,
    // as ShowWindowAsync does; plain SetWindowPos, DeferWindowPos and SetWindowPlacement all
    // wait.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setwindowpos
    ::SetWindowPos(
        ToHwnd(window), above == kNoWindow ? HWND_TOP : ToHwnd(above), 0, 0, 0, 0,
        SWP_ASYNCWINDOWPOS | SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE | SWP_NOOWNERZORDER);
}

std::optional<std::uint32_t> Win32WindowManager::GetCloakedState(WindowHandle window) {
    if (!dwmLoaded_) {
        dwmLoaded_ = true;
        // By its full path in the system folder, never found by a search that a folder of
        // someone else's could come first in.
        wchar_t system[MAX_PATH] = {};
        const UINT length = GetSystemDirectoryW(system, MAX_PATH);
        if (length == 0 || length >= MAX_PATH) return std::nullopt;
        dwm_.reset(LoadLibraryW((std::wstring(system) + L"\\dwmapi.dll").c_str()));
        if (!dwm_) return std::nullopt;
        // Through void*: a FARPROC cast straight to another function type is warned about.
        getWindowAttribute_ = reinterpret_cast<GetWindowAttribute>(
            reinterpret_cast<void*>(GetProcAddress(dwm_.get(), "DwmGetWindowAttribute")));
    }
    if (getWindowAttribute_ == nullptr) return std::nullopt;
    // DWMWA_CLOAKED, from Windows 8 on; Vista and 7 refuse the attribute.
    // https://learn.microsoft.com/en-us/windows/win32/api/dwmapi/nf-dwmapi-dwmgetwindowattribute
    constexpr DWORD kCloakedAttribute = 14;
    DWORD cloaked = 0;
    if (FAILED(getWindowAttribute_(ToHwnd(window), kCloakedAttribute, &cloaked, sizeof(cloaked)))) {
        return std::nullopt;
    }
    return cloaked;
}

WindowHandle Win32WindowManager::GetShellWindow() {
    return FromHwnd(::GetShellWindow());
}

WindowHandle Win32WindowManager::FindTopLevelWindow(const std::string& className) {
    return FromHwnd(FindWindowA(className.c_str(), nullptr));
}

WindowHandle Win32WindowManager::GetForegroundWindow() {
    // The desktop window itself is no program's window: Wine reports it as the foreground once
    // every window has gone, where Windows reports none.
    const HWND foreground = ::GetForegroundWindow();
    return foreground == ::GetDesktopWindow() ? kNoWindow : FromHwnd(foreground);
}

void Win32WindowManager::SetForegroundWindow(WindowHandle window) {
    // For a window of another thread the system queues the activation to that thread and
    // returns; nothing here waits on it. Whether the window gets the foreground is up to the
    // system's rules for who may set it; where they refuse, its taskbar button flashes instead.
    // https://learn.microsoft.com/en-us/windows/win32/api/winuser/nf-winuser-setforegroundwindow
    ::SetForegroundWindow(ToHwnd(window));
}

std::intptr_t Win32WindowManager::SendWindowMessage(WindowHandle window, std::uint32_t message,
                                                    std::uintptr_t wParam, std::intptr_t lParam) {
    return SendMessageA(ToHwnd(window), message, wParam, lParam);
}

void Win32WindowManager::PostWindowMessage(WindowHandle window, std::uint32_t message,
                                           std::uintptr_t wParam, std::intptr_t lParam) {
    PostMessageA(ToHwnd(window), message, wParam, lParam);
}

}  // namespace hushpane::win32
