#pragma once

#include <array>

// The text of the About page, one entry a line, broken by hand at no more than 52 bytes in the
// Chinese ANSI code page; each paragraph begins with eight spaces and its heading.
namespace hushpane::texts {

inline constexpr std::array kAboutLines = {
    "        功能：快速隐藏桌面上已打开的窗口和任务栏托盘",
    "区的图标，需要时可随时用鼠标或键盘恢复显示。是一款在",
    "工作中防止他人窥视屏幕、保护个人隐私的小工具。",
    "        任务栏窗口:可隐藏桌面上所有已打开的窗口，它",
    "们在任务栏上的按钮也随之消失；还可隐藏一些没有标题栏",
    "的特殊窗口，如聊天和下载工具的悬浮窗口，以及全屏",
    "游戏。",
    "        托盘区图标：许多程序会在托盘区放置小图标，别",
    "人一看便知你正在做什么。本软件可将它们隐藏，只保留音",
    "量和网络连接图标。",
    "        特点：占用资源少，不修改注册表，删除干净，解",
    "压后即可直接运行。",
    "        使用：单击鼠标中键或按ESC键(或自定义热键)，",
    "即可隐藏任务栏窗口和托盘区图标，再次执行相同的操作即",
    "可恢复。",
    "        键盘热键可使用Ctr,Alt或Ctrl+Alt功能键与",
    "a~z,0~9键进行组合。",
    "       ",
    "        说明：本软件适用于Windows XP、2003和Vista。",
};

}  // namespace hushpane::texts
