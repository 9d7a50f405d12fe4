#pragma once

#include <cstddef>
#include <cstdint>

// What a user sees of the main window's pages and what the program keeps of them on disk.
// Wide strings, as they are read back with the wide functions.
namespace hushpane::e2e {

namespace page {

inline constexpr wchar_t kOptionsTab[] = L"选项设置";
inline constexpr wchar_t kHotkeyTab[] = L"热键设置";
inline constexpr wchar_t kAboutTab[] = L"软件说明";

// The options page.
inline constexpr wchar_t kMuteCaption[] = L"系统静音";
// The leading space is part of the caption.
inline constexpr wchar_t kStartAtLogonCaption[] = L" 开机自启动";
inline constexpr wchar_t kHideFloatingCaption[] = L"隐藏悬浮类窗口(如迅雷、快车等)";
inline constexpr wchar_t kAutoOpenCaption[] = L"执行隐藏后自动打开:";
inline constexpr wchar_t kOpenFileCaption[] = L"文件";
inline constexpr wchar_t kBrowseCaption[] = L"浏览";
inline constexpr wchar_t kOpenWebPageCaption[] = L"网页  http://";
inline constexpr wchar_t kInvalidAddressText[] = L"输入的网址无效!";

// The hotkey page.
inline constexpr wchar_t kDefaultKeyCaption[] = L"使用默认键( ESC )";
inline constexpr wchar_t kCustomKeyCaption[] = L"自定义热键";
inline constexpr wchar_t kDefaultMouseCaption[] = L"使用默认键(中键单击)";
// Shown in the hotkey box while no combination is set.
inline constexpr wchar_t kNoHotkeyText[] = L"无";

// The start-at-logon shortcut, in the Startup folder.
inline constexpr wchar_t kStartupShortcutFile[] = L"Hushpane.lnk";

}  // namespace page

// Beside the program: the binary settings file, shipped with it and never created by it, and
// the text file with the targets to open after a hide.
namespace settings_file {

inline constexpr wchar_t kBinaryName[] = L"Uenroll.dat";
inline constexpr wchar_t kIniName[] = L"config.ini";

// Where each setting lies in the binary file: 32-bit little-endian numbers for the hotkey,
// single bytes for the options.
inline constexpr std::size_t kHotkeyModifierAt = 200;
inline constexpr std::size_t kHotkeyKeyAt = 215;
inline constexpr std::size_t kMouseCodeAt = 230;
inline constexpr std::size_t kMuteAt = 300;
inline constexpr std::size_t kStartAtLogonAt = 310;
inline constexpr std::size_t kHideFloatingAt = 315;
inline constexpr std::size_t kAutoOpenAt = 325;
inline constexpr std::size_t kAutoOpenKindAt = 350;

// The values written there.
inline constexpr std::int32_t kModifierNone = 0;
inline constexpr std::int32_t kModifierAlt = 1;
inline constexpr std::int32_t kModifierCtrl = 2;
inline constexpr std::int32_t kModifierCtrlAlt = 3;
inline constexpr std::int32_t kEscapeKey = 27;
inline constexpr std::int32_t kMiddleClick = 208;
inline constexpr char kOn = 1;
inline constexpr char kOpenNothing = 0;
inline constexpr char kOpenWebPage = 2;

}  // namespace settings_file

}  // namespace hushpane::e2e
