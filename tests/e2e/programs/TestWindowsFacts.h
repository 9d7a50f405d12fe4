#pragma once

// What e2e_windows.exe puts on the desktop and how a test talks to it, shared by the program and
// the harness that starts it.
namespace hushpane::testwindows {

inline constexpr wchar_t kProgramFile[] = L"e2e_windows.exe";
inline constexpr wchar_t kWindowClass[] = L"HushpaneE2EWindow";

// "--x=LEFT": the left edge of the column its windows stand in, one below the other.
inline constexpr wchar_t kLeftOption[] = L"--x=";

// One option per window, in the order they open; the title may be empty.
// Shown without activation.
inline constexpr wchar_t kVisibleOption[] = L"--visible=";
// Never shown.
inline constexpr wchar_t kHiddenOption[] = L"--hidden=";
// Shown minimised, without activation.
inline constexpr wchar_t kMinimizedOption[] = L"--minimized=";
// Shown maximised. Its maximised size is the room it would have had, so it covers no more of
// the desktop than the others and a middle click can still land on bare desktop.
inline constexpr wchar_t kMaximizedOption[] = L"--maximized=";
// Shown without activation; the first time anything hides it, it shows itself again
// kComesBackAfterMs later, as programs do that put their window back on their own.
inline constexpr wchar_t kComesBackOption[] = L"--comes-back=";
inline constexpr unsigned kComesBackAfterMs = 100;
// Opened only when the program is told to (kOpenLater), then shown without activation.
inline constexpr wchar_t kLaterOption[] = L"--later=";

// Messages a test posts to one of its windows (WM_APP + n).
// That window comes to the top and takes the foreground and the focus, as a click on it would.
inline constexpr unsigned kComeToFront = 0x8000 + 1;
// That window shows itself (SW_SHOW), as a program does when its user asks for it.
inline constexpr unsigned kShowAgain = 0x8000 + 2;
// The --later windows open.
inline constexpr unsigned kOpenLater = 0x8000 + 3;
// A message box owned by that window opens while its program is still busy: its dialog loop
// gets to show the box only once the program's work is done, and the work goes on until the
// box has been hidden (or kBusyBoxLimitMs have passed). The box says kBoxText.
inline constexpr unsigned kOpenBusyBox = 0x8000 + 4;
inline constexpr unsigned kBusyBoxLimitMs = 10000;
inline constexpr wchar_t kBoxText[] = L"Hushpane E2E box";

// Questions a test sends to one of its windows.
// How often that window has shown itself again after being hidden.
inline constexpr unsigned kQueryCameBack = 0x8000 + 10;
// 1 once a box of kOpenBusyBox was hidden while its program was busy, else 0.
inline constexpr unsigned kQueryBoxHiddenWhileBusy = 0x8000 + 11;

inline constexpr int kUsageExitCode = 2;

}  // namespace hushpane::testwindows
