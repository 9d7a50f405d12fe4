#pragma once

// The application's own texts, UTF-8; the settings pages keep theirs in settings/PageTexts.h.
namespace hushpane::texts {

inline constexpr const char* kApplicationTitle = "Hushpane";
inline constexpr const char* kMainWindowCaption = "Hushpane 2008 V3.6";
inline constexpr const char* kTrayHint = "Hush Pane";
inline constexpr const char* kMenuRestore = "恢复(&S)";
inline constexpr const char* kMenuExit = "退出(&Q)";

inline constexpr const char* kAlreadyRunning = "程序已在运行中!";
inline constexpr const char* kHookLibraryMissing = "加载链接库.dll错误！";
inline constexpr const char* kHookExportMissing = "函数入口没找到！";
inline constexpr const char* kHooksRefused = "安装键盘鼠标钩子失败！";

}  // namespace hushpane::texts
