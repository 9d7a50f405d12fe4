#pragma once

// What tray_shell.exe puts on the desktop and how a test talks to it, shared by the programs
// that start it.
namespace hushpane::trayshell {

inline constexpr wchar_t kProgramFile[] = L"tray_shell.exe";

struct Button {
    int command;
    const wchar_t* text;
    bool hiddenAtStart;
};

// The buttons it shows unless told otherwise: the two kinds a user keeps, look-alikes that are
// not them, a negative identifier, and one its own program hid already.
inline constexpr Button kButtons[] = {
    {101, L"音量", false}, {102, L"本地连接 2", false}, {103, L"网络 本地连接", false},
    {104, L"QQ", false},   {-5, L"本地", false},        {106, L"早已隐藏", true},
};

// "--buttons=N": N buttons of plain texts instead, commands from kFirstPlainCommand up.
inline constexpr wchar_t kButtonCountOption[] = L"--buttons=";
inline constexpr int kFirstPlainCommand = 1000;

// How its taskbar answers Shell_NotifyIcon for an icon it does not hold yet. Wine's shell32
// sends the taskbar WM_COPYDATA with the NIM_ code in dwData and, first in the data, the icon's
// window (32 bits) and identifier. The icons it takes are only counted, never drawn.
enum IconAnswer : unsigned {
    kTakeIcons = 0,
    kRefuseIcons = 1,
    // Takes the icon but answers no, as a shell too busy to answer in time.
    kTakeIconsButSayNo = 2,
};
// "--icon-answer=N": the answer from the start; kTakeIcons unless told.
inline constexpr wchar_t kIconAnswerOption[] = L"--icon-answer=";
// "--chevron-hidden": the chevron starts hidden, as a shell keeps it when it shows every icon.
inline constexpr wchar_t kChevronHiddenOption[] = L"--chevron-hidden";
// "--no-pager": the notification window holds the chevron but no pager and no toolbar, as on
// shells that draw their notification area themselves.
inline constexpr wchar_t kNoPagerOption[] = L"--no-pager";
// "--lone-toolbar": no taskbar at all, only a top-level toolbar with kLoneToolbarButtons plain
// buttons, as another program might have.
inline constexpr wchar_t kLoneToolbarOption[] = L"--lone-toolbar";
inline constexpr int kLoneToolbarButtons = 3;

// Private messages its taskbar window answers (WM_APP + n).
// 1 once every window is up and FindWindow("Shell_TrayWnd") names ours; 0 before.
inline constexpr unsigned kQueryReady = 0x8000 + 1;
// How many times the taskbar was told to lay itself out again (WM_SIZE, SIZE_RESTORED, 0).
inline constexpr unsigned kQueryRelayouts = 0x8000 + 2;
// Posted: the thread of its taskbar, which owns the notification area too, sleeps for wParam
// milliseconds without taking a message, as a shell does that is busy for a moment.
inline constexpr unsigned kKeepBusy = 0x8000 + 3;
// How to answer adds from now on: wParam is an IconAnswer.
inline constexpr unsigned kSetIconAnswer = 0x8000 + 4;
// How many icons it holds of the window whose handle's 32 bits are wParam.
inline constexpr unsigned kQueryIconsOf = 0x8000 + 5;
// How many NIM_ADD requests it has had, answered yes or no.
inline constexpr unsigned kQueryIconAdds = 0x8000 + 6;

// Exit codes other than 0.
inline constexpr int kUsageExitCode = 2;
inline constexpr int kNotFoundFirstExitCode = 3;

}  // namespace hushpane::trayshell
