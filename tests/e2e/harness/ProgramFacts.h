#pragma once

// What a user, or a test, can observe of the program from outside: file and window names and
// the texts it shows. Wide strings, as they are read back with the wide functions.
namespace hushpane::e2e {

inline constexpr wchar_t kProgramFile[] = L"Hushpane.exe";
inline constexpr wchar_t kHookLibraryFile[] = L"HushpaneEng.dll";

inline constexpr wchar_t kMainWindowClass[] = L"HushpaneMainWindow";
inline constexpr wchar_t kMainWindowCaption[] = L"Hushpane 2008 V3.6";
// The title of the shell's desktop window: no window of that title is ever hidden.
inline constexpr wchar_t kShellDesktopTitle[] = L"Program Manager";
// Every message box of the program carries this caption.
inline constexpr wchar_t kBoxCaption[] = L"Hushpane";

inline constexpr wchar_t kAlreadyRunningText[] = L"程序已在运行中!";
inline constexpr wchar_t kLibraryMissingText[] = L"加载链接库.dll错误！";
inline constexpr wchar_t kExportMissingText[] = L"函数入口没找到！";
inline constexpr wchar_t kHooksRefusedText[] = L"安装键盘鼠标钩子失败！";

// A second instance ends with -1 once its box is closed.
inline constexpr unsigned long kAlreadyRunningExitCode = 0xFFFFFFFF;
inline constexpr unsigned long kStartupFailureExitCode = 1;
inline constexpr unsigned long kNormalExitCode = 0;

}  // namespace hushpane::e2e
