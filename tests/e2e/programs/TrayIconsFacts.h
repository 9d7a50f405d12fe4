#pragma once

#include "NotifyIconEntry.h"

#include <windows.h>

// What e2e_tray_icons.exe puts in the notification area and how a test talks to it, shared by
// the program and the tests that watch its icons.
namespace hushpane::trayicons {

inline constexpr wchar_t kProgramFile[] = L"e2e_tray_icons.exe";

// Its top-level window, never shown: it owns the first icon and answers the questions below.
// FindWindow finds it by this class.
inline constexpr wchar_t kWindowClass[] = L"HushpaneE2ETrayIcons";
// Its message-only window (parent HWND_MESSAGE), which owns the second icon, as many programs
// keep their icon's window: FindWindowEx(HWND_MESSAGE, ...) finds it by this class.
inline constexpr wchar_t kMessageWindowClass[] = L"HushpaneE2ETrayIconsMessages";

// Its two icons, each a solid square of one pure colour no part of the taskbar is drawn in, so a
// test can find it on screen by its pixels alone.
// The icon of the top-level window.
inline constexpr UINT kWindowIconId = 1;
inline constexpr COLORREF kWindowIconColour = RGB(255, 0, 0);
inline constexpr wchar_t kWindowIconTip[] = L"Hushpane E2E red icon";
// The icon of the message-only window.
inline constexpr UINT kMessageWindowIconId = 2;
inline constexpr COLORREF kMessageWindowIconColour = RGB(0, 0, 255);
inline constexpr wchar_t kMessageWindowIconTip[] = L"Hushpane E2E blue icon";

// What the shell sends each icon's window about its icon (WM_APP + n), the icon's id in wParam.
inline constexpr UINT kIconCallback = 0x8000 + 1;

// The entries Windows 11's shell keeps of the icons it has seen, under HKCU, one subkey per
// icon. Wine keeps none, so the program writes one for each of its icons, as the shell would:
// ExecutablePath (its own full path), UID, InitialTooltip and IsPromoted (1: shown on the
// taskbar rather than in the overflow). They stay after it ends, as the shell's do.
inline constexpr const wchar_t* kNotifyIconSettingsKey = notifyicons::kListKey;
// The subkeys' names: decimal numbers, as the shell names them.
inline constexpr wchar_t kWindowIconSettings[] = L"7307213449276504101";
inline constexpr wchar_t kMessageWindowIconSettings[] = L"7307213449276504102";

// A question a test sends to the top-level window: how often the icon whose id is in wParam has
// been clicked with the left button (one count per release). 0 for an id not its own.
inline constexpr UINT kQueryClicks = 0x8000 + 10;

}  // namespace hushpane::trayicons
