// tray_shell.exe: stands in for the classic shell's notification area, so the real program's
// tray pass can be run against a toolbar a test controls and can look into:
//
//   Shell_TrayWnd > TrayNotifyWnd > SysPager > ToolbarWindow32 (comctl32, with buttons)
//                   TrayNotifyWnd > Button (the chevron)
//
//   tray_shell.exe [--buttons=N] [--icon-answer=N] [--chevron-hidden] [--no-pager]
//   tray_shell.exe --lone-toolbar
//
// Once its taskbar is up it tells every window that the taskbar was created, as a shell that
// starts or restarts does. It runs until closed or killed; a test can make it busy for a moment
// (kKeepBusy). Wine's own
// explorer has a Shell_TrayWnd too (without the notification area inside it); FindWindow names the
// newest one, so ours is made once that one exists, and ours reports ready only when FindWindow
// names it.
#include <windows.h>

#include <commctrl.h>
#include <shellapi.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "TrayShellFacts.h"
#include "platform/win32/MessageWindow.h"
#include "platform/win32/Owners.h"

namespace {

using namespace hushpane::trayshell;
using hushpane::win32::MessageWindow;
using hushpane::win32::MessageWindowClass;

constexpr wchar_t kTaskbarClass[] = L"Shell_TrayWnd";
constexpr wchar_t kTrayNotifyClass[] = L"TrayNotifyWnd";
constexpr wchar_t kSysPagerClass[] = L"SysPager";
constexpr wchar_t kChevronClass[] = L"Button";

// How long to wait for Wine's explorer to put up its own taskbar before making ours anyway.
constexpr DWORD kSystemTaskbarWaitMs = 10000;
constexpr DWORD kPollMs = 50;

// Along the top of a 1280x800 desktop, clear of Wine's taskbar at the bottom.
constexpr int kTaskbarX = 280;
constexpr int kTaskbarWidth = 1000;
constexpr int kTaskbarHeight = 40;
constexpr int kChevronWidth = 24;
constexpr int kMargin = 2;

// The start of what Wine's shell32 sends with a Shell_NotifyIcon request.
struct NotifyRequestStart {
    std::int32_t window;
    std::uint32_t id;
};

// The taskbar: answers the tests' questions, counts the requests to lay it out again and keeps
// the notification icons it takes.
class Taskbar : public MessageWindow {
  public:
    void SetReady() { ready_ = true; }
    void SetIconAnswer(IconAnswer answer) { iconAnswer_ = answer; }

  private:
    using IconKey = std::pair<std::int32_t, std::uint32_t>;

    LRESULT Notify(const COPYDATASTRUCT& request) {
        if (request.cbData < sizeof(NotifyRequestStart)) return FALSE;
        NotifyRequestStart start;
        CopyMemory(&start, request.lpData, sizeof(start));
        const IconKey key{start.window, start.id};
        const bool held = icons_.count(key) > 0;
        switch (request.dwData) {
            case NIM_ADD:
                ++iconAdds_;
                if (held || iconAnswer_ == kRefuseIcons) return FALSE;
                icons_.insert(key);
                return iconAnswer_ == kTakeIcons ? TRUE : FALSE;
            case NIM_DELETE:
                icons_.erase(key);
                return held ? TRUE : FALSE;
            default:  // NIM_MODIFY and the rest: only for an icon it holds
                return held ? TRUE : FALSE;
        }
    }

    LRESULT IconsOf(std::int32_t window) const {
        LRESULT count = 0;
        for (const IconKey& icon : icons_) count += icon.first == window ? 1 : 0;
        return count;
    }

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_COPYDATA:
                return Notify(*reinterpret_cast<const COPYDATASTRUCT*>(lParam));
            case kSetIconAnswer:
                iconAnswer_ = static_cast<IconAnswer>(wParam);
                return 0;
            case kQueryIconsOf:
                return IconsOf(static_cast<std::int32_t>(wParam));
            case kQueryIconAdds:
                return iconAdds_;
            case WM_SIZE:
                // Windows sends its own WM_SIZE with the real size; only the bare one is a
                // request.
                if (wParam == SIZE_RESTORED && lParam == 0) ++relayouts_;
                return 0;
            case kQueryReady:
                return ready_ ? 1 : 0;
            case kQueryRelayouts:
                return relayouts_;
            case kKeepBusy:
                Sleep(static_cast<DWORD>(wParam));
                return 0;
            case WM_DESTROY:
                PostQuitMessage(0);
                return 0;
            default:
                return MessageWindow::HandleMessage(message, wParam, lParam);
        }
    }

    bool ready_ = false;
    LRESULT relayouts_ = 0;
    IconAnswer iconAnswer_ = kTakeIcons;
    std::set<IconKey> icons_;
    LRESULT iconAdds_ = 0;
};

MessageWindowClass OurClass(HINSTANCE instance, const wchar_t* name) {
    return {name, instance, COLOR_BTNFACE};
}

// One of the shell's own windows inside the taskbar.
HWND Inner(MessageWindow& window, HINSTANCE instance, const wchar_t* className, HWND parent, int x,
           int width) {
    return window.Create(
        OurClass(instance, className), L"",
        {0, WS_CHILD | WS_VISIBLE, x, 0, width, kTaskbarHeight - 2 * kMargin, parent});
}

// One of the common controls inside the taskbar.
HWND Child(const wchar_t* className, const wchar_t* text, DWORD style, HWND parent, int x,
           int width) {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, x, 0, width,
                           kTaskbarHeight - 2 * kMargin, parent, nullptr, nullptr, nullptr);
}

void WaitForSystemTaskbar() {
    for (DWORD waited = 0; waited < kSystemTaskbarWaitMs; waited += kPollMs) {
        if (FindWindowW(kTaskbarClass, nullptr)) return;
        Sleep(kPollMs);
    }
}

struct ButtonList {
    std::vector<TBBUTTON> records;
    // The toolbar copies the texts, but they are kept for the whole run all the same.
    std::vector<std::wstring> texts;
};

ButtonList StandardButtons() {
    ButtonList list;
    for (const Button& button : kButtons) {
        TBBUTTON record{};
        record.iBitmap = I_IMAGENONE;
        record.idCommand = button.command;
        record.fsState = TBSTATE_ENABLED | (button.hiddenAtStart ? TBSTATE_HIDDEN : 0);
        record.fsStyle = BTNS_AUTOSIZE;
        record.iString = reinterpret_cast<INT_PTR>(button.text);
        list.records.push_back(record);
    }
    return list;
}

ButtonList PlainButtons(int count) {
    ButtonList list;
    list.texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        list.texts.push_back(L"Program " + std::to_wstring(i));
        TBBUTTON record{};
        record.iBitmap = I_IMAGENONE;
        record.idCommand = kFirstPlainCommand + i;
        record.fsState = TBSTATE_ENABLED;
        record.fsStyle = BTNS_AUTOSIZE;
        record.iString = reinterpret_cast<INT_PTR>(list.texts.back().c_str());
        list.records.push_back(record);
    }
    return list;
}

struct Options {
    // 0 for the standard buttons.
    int buttonCount = 0;
    IconAnswer iconAnswer = kTakeIcons;
    bool chevronHidden = false;
    bool pager = true;
    bool loneToolbar = false;
};

// The number after option at the start of argument, if it starts so.
bool NumberAfter(const std::wstring& argument, const wchar_t* option, int& number) {
    const std::wstring prefix = option;
    if (argument.compare(0, prefix.size(), prefix) != 0) return false;
    number = _wtoi(argument.c_str() + prefix.size());
    return true;
}

// What the command line asks for; false when it makes no sense.
bool ReadOptions(Options& options) {
    int count = 0;
    const hushpane::win32::UniqueLocalMemory<LPWSTR*> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count));
    if (!arguments) return false;
    for (int i = 1; i < count; ++i) {
        const std::wstring argument = arguments.get()[i];
        int number = 0;
        if (NumberAfter(argument, kButtonCountOption, number) && number > 0) {
            options.buttonCount = number;
        } else if (NumberAfter(argument, kIconAnswerOption, number) && number >= 0 &&
                   number <= static_cast<int>(kTakeIconsButSayNo)) {
            options.iconAnswer = static_cast<IconAnswer>(number);
        } else if (argument == kChevronHiddenOption) {
            options.chevronHidden = true;
        } else if (argument == kNoPagerOption) {
            options.pager = false;
        } else if (argument == kLoneToolbarOption) {
            options.loneToolbar = true;
        } else {
            return false;
        }
    }
    return true;
}

void AddButtons(HWND toolbar, ButtonList& buttons) {
    SendMessageW(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(toolbar, TB_ADDBUTTONSW, buttons.records.size(),
                 reinterpret_cast<LPARAM>(buttons.records.data()));
}

int RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

// Another program's toolbar, standing alone on the desktop below the taskbar's strip.
int RunLoneToolbar() {
    const HWND toolbar = CreateWindowExW(WS_EX_TOOLWINDOW, TOOLBARCLASSNAMEW, L"",
                                         WS_POPUP | WS_BORDER | TBSTYLE_FLAT | TBSTYLE_LIST |
                                             CCS_NORESIZE | CCS_NODIVIDER | CCS_NOPARENTALIGN,
                                         kTaskbarX, 2 * kTaskbarHeight, kTaskbarWidth / 2,
                                         kTaskbarHeight, nullptr, nullptr, nullptr, nullptr);
    if (!toolbar) return 1;
    ButtonList buttons = PlainButtons(kLoneToolbarButtons);
    AddButtons(toolbar, buttons);
    ShowWindow(toolbar, SW_SHOWNOACTIVATE);
    const int result = RunMessageLoop();
    DestroyWindow(toolbar);
    return result;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    Options options;
    if (!ReadOptions(options)) return kUsageExitCode;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_BAR_CLASSES};
    if (!InitCommonControlsEx(&controls)) return 1;
    if (options.loneToolbar) return RunLoneToolbar();

    WaitForSystemTaskbar();
    Taskbar taskbarWindow;
    MessageWindow notifyWindow;
    MessageWindow pagerWindow;
    const HWND taskbar = taskbarWindow.Create(
        OurClass(instance, kTaskbarClass), L"",
        {WS_EX_TOOLWINDOW, WS_POPUP | WS_BORDER, kTaskbarX, 0, kTaskbarWidth, kTaskbarHeight});
    const HWND notify = Inner(notifyWindow, instance, kTrayNotifyClass, taskbar, kMargin,
                              kTaskbarWidth - 2 * kMargin);
    const HWND chevron = Child(kChevronClass, L"<", BS_PUSHBUTTON, notify, 0, kChevronWidth);
    if (!taskbar || !notify || !chevron) return 1;
    if (options.chevronHidden) ShowWindow(chevron, SW_HIDE);

    ButtonList buttons =
        options.buttonCount == 0 ? StandardButtons() : PlainButtons(options.buttonCount);
    if (options.pager) {
        const int pagerX = kChevronWidth + kMargin;
        const HWND pager = Inner(pagerWindow, instance, kSysPagerClass, notify, pagerX,
                                 kTaskbarWidth - pagerX - 3 * kMargin);
        const HWND toolbar =
            Child(TOOLBARCLASSNAMEW, L"",
                  TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE | CCS_NODIVIDER | CCS_NOPARENTALIGN,
                  pager, 0, kTaskbarWidth - pagerX - 3 * kMargin);
        if (!pager || !toolbar) return 1;
        AddButtons(toolbar, buttons);
    }
    ShowWindow(taskbar, SW_SHOWNOACTIVATE);

    if (FindWindowW(kTaskbarClass, nullptr) != taskbar) return kNotFoundFirstExitCode;
    taskbarWindow.SetIconAnswer(options.iconAnswer);
    taskbarWindow.SetReady();
    // What a shell that starts tells the programs whose notification icons it lost.
    PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
    return RunMessageLoop();
}
