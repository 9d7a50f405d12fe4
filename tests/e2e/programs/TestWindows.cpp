// e2e_windows.exe: opens top-level windows as the command line asks and keeps them until it is
// closed or killed, so a test can put windows of every kind the hiding cares about on the
// desktop, and make them do at a chosen moment what programs do to their windows on their own.
//
//   e2e_windows.exe [--x=LEFT] WINDOW...
//
// The options and the messages it takes are in TestWindowsFacts.h.
#include <windows.h>

#include <shellapi.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWindowsFacts.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace {

using namespace hushpane::testwindows;
using hushpane::win32::MessageWindow;

// Stacked down the right-hand side of a 1280x800 desktop unless told otherwise, where Wine's own
// programs do not open, so that a screenshot shows each of them.
constexpr int kWindowWidth = 300;
constexpr int kWindowHeight = 180;
constexpr int kDefaultLeft = 960;
constexpr int kFirstWindowY = 10;
constexpr int kWindowStep = 190;
// A maximised window fills its room; restored, it keeps clear of the room's edges by this much.
constexpr int kRestoredInset = 20;
constexpr UINT_PTR kComeBackTimer = 1;
// Between two looks at whether the box is still on screen.
constexpr DWORD kBusyPollMs = 10;
constexpr wchar_t kDialogClass[] = L"#32770";
// Posted to itself just before the box opens, so that the box's dialog loop finds it first.
constexpr UINT kBusyWhileBoxOpens = WM_APP + 100;

enum class Kind { Visible, Hidden, Minimized, Maximized, ComesBack, Later };

struct Request {
    Kind kind;
    std::wstring title;
};

int openWindows = 0;
int left = kDefaultLeft;
bool boxHiddenWhileBusy = false;
std::vector<std::wstring> laterTitles;

RECT Room(int index) {
    const int top = kFirstWindowY + kWindowStep * index;
    return {left, top, left + kWindowWidth, top + kWindowHeight};
}

BOOL CALLBACK RememberDialog(HWND window, LPARAM found) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, static_cast<int>(std::size(className)));
    if (std::wstring(className) != kDialogClass) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The message box this thread has open, or null.
HWND OwnBox() {
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), RememberDialog, reinterpret_cast<LPARAM>(&box));
    return box;
}

// Busy until the box is hidden: only what other threads send is answered meanwhile, as a thread
// waiting inside a system call does, and the request to hide the box comes that way.
void StayBusyWhileBoxIsShown() {
    const HWND box = OwnBox();
    const DWORD start = GetTickCount();
    while (box != nullptr && IsWindowVisible(box) && GetTickCount() - start < kBusyBoxLimitMs) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kBusyPollMs, QS_SENDMESSAGE);
        MSG message;
        PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    if (box != nullptr && !IsWindowVisible(box)) boxHiddenWhileBusy = true;
}

void OpenLaterWindows();

// The program ends when the last of these has closed.
class TestWindow : public MessageWindow {
  public:
    TestWindow(Kind kind, RECT room) : kind_(kind), room_(room) {}

  private:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_GETMINMAXINFO: {
                auto* limits = reinterpret_cast<MINMAXINFO*>(lParam);
                limits->ptMaxPosition = {room_.left, room_.top};
                limits->ptMaxSize = {room_.right - room_.left, room_.bottom - room_.top};
                return 0;
            }
            case WM_SHOWWINDOW:
                // lParam 0: a ShowWindow call, not the system showing owned windows along.
                if (kind_ == Kind::ComesBack && wParam == FALSE && lParam == 0 && cameBack_ == 0) {
                    SetTimer(Window(), kComeBackTimer, kComesBackAfterMs, nullptr);
                }
                break;
            case WM_TIMER:
                if (wParam != kComeBackTimer) break;
                KillTimer(Window(), kComeBackTimer);
                ++cameBack_;
                ShowWindow(Window(), SW_SHOWNA);
                return 0;
            case kComeToFront:
                // Wine activates a window on SetForegroundWindow without raising it.
                BringWindowToTop(Window());
                SetForegroundWindow(Window());
                return 0;
            case kShowAgain:
                ShowWindow(Window(), SW_SHOW);
                return 0;
            case kOpenLater:
                OpenLaterWindows();
                return 0;
            case kOpenBusyBox:
                PostMessageW(Window(), kBusyWhileBoxOpens, 0, 0);
                MessageBoxW(Window(), kBoxText, L"e2e_windows", MB_OK);
                return 0;
            case kBusyWhileBoxOpens:
                StayBusyWhileBoxIsShown();
                return 0;
            case kQueryCameBack:
                return cameBack_;
            case kQueryBoxHiddenWhileBusy:
                return boxHiddenWhileBusy ? 1 : 0;
            case WM_DESTROY:
                if (--openWindows == 0) PostQuitMessage(0);
                break;
            default:
                break;
        }
        return MessageWindow::HandleMessage(message, wParam, lParam);
    }

    Kind kind_;
    RECT room_;
    int cameBack_ = 0;
};

std::vector<std::unique_ptr<TestWindow>> windows;

bool OpenWindow(const Request& request) {
    const RECT room = Room(openWindows);
    const RECT shape = request.kind == Kind::Maximized
                           ? RECT{room.left + kRestoredInset, room.top + kRestoredInset,
                                  room.right - kRestoredInset, room.bottom - kRestoredInset}
                           : room;
    windows.push_back(std::make_unique<TestWindow>(request.kind, room));
    const HWND window = windows.back()->Create(
        {kWindowClass, GetModuleHandleW(nullptr), COLOR_WINDOW}, request.title.c_str(),
        {0, WS_OVERLAPPEDWINDOW, shape.left, shape.top, shape.right - shape.left,
         shape.bottom - shape.top});
    if (window == nullptr) return false;
    ++openWindows;
    switch (request.kind) {
        case Kind::Hidden:
            break;
        case Kind::Minimized:
            ShowWindow(window, SW_SHOWMINNOACTIVE);
            break;
        case Kind::Maximized:
            ShowWindow(window, SW_SHOWMAXIMIZED);
            break;
        default:
            ShowWindow(window, SW_SHOWNOACTIVATE);
            break;
    }
    return true;
}

void OpenLaterWindows() {
    for (const std::wstring& title : laterTitles) OpenWindow({Kind::Visible, title});
    laterTitles.clear();
}

bool StartsWith(const std::wstring& text, const std::wstring& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// The window the option asks for, or false when the option is none of ours.
bool ParseWindow(const std::wstring& argument, Request& request) {
    struct Option {
        const wchar_t* prefix;
        Kind kind;
    };
    static constexpr Option kOptions[] = {
        {kVisibleOption, Kind::Visible},     {kHiddenOption, Kind::Hidden},
        {kMinimizedOption, Kind::Minimized}, {kMaximizedOption, Kind::Maximized},
        {kComesBackOption, Kind::ComesBack}, {kLaterOption, Kind::Later},
    };
    for (const Option& option : kOptions) {
        if (!StartsWith(argument, option.prefix)) continue;
        request = {option.kind, argument.substr(std::wstring(option.prefix).size())};
        return true;
    }
    return false;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    int count = 0;
    const hushpane::win32::UniqueLocalMemory<LPWSTR*> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count));
    if (!arguments) return 1;
    std::vector<Request> requests;
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments.get()[i];
        Request request;
        if (StartsWith(argument, kLeftOption)) {
            left = _wtoi(argument.c_str() + std::wstring(kLeftOption).size());
        } else if (!ParseWindow(argument, request)) {
            return kUsageExitCode;
        } else if (request.kind == Kind::Later) {
            laterTitles.push_back(request.title);
        } else {
            requests.push_back(request);
        }
    }
    if (requests.empty()) return kUsageExitCode;
    for (const Request& request : requests) {
        if (!OpenWindow(request)) return 1;
    }

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    windows.clear();
    return 0;
}
