/*
 * Describes the main window as data: caption, client size and one flat list of controls, each
 * naming its parent by string. The window host asks for this description while creating the
 * window, before FormCreate runs and before Handle is set, scales the client size to the screen's
 * resolution and builds the real controls from the rest. Entries whose state the form uses carry
 * the address of their model in the options page, the hotkey page or the form itself, so the
 * description must not outlive the form.
 */
#include <string>

#include "app/AboutText.h"
#include "app/Form1.h"
#include "app/Texts.h"

namespace hushpane {
namespace {

// Joins the lines for the About memo with "\r\n", the break a Windows multi-line edit control
// needs.
std::string AboutText() {
    std::string text;
    for (const char* line : texts::kAboutLines) {
        // The break goes before each line but the first, so 19 lines get 18 breaks and none
        // trails. An empty first entry would lose its break, since the text would still be empty
        // at the second.
        if (!text.empty()) text += "\r\n";
        text += line;
    }
    return text;
}

}  // namespace

// Each parent stands before its children in the list. The three pages are numbered 0 to 2 in the
// order the constructor adds them to PageControl1, so a change to one order needs the same change
// in the other.
controls::WindowLayout TForm1::Layout() {
    using controls::ControlKind;
    // Marks what Tab passes over. Other numbers restart within each parent and need not follow
    // list order: CheckBox11 is listed first in GroupBox3 with 1, CheckBox10 second with 0.
    constexpr int kNoTabStop = -1;
    // Rectangles are left, top, width and height from the parent's corner: CheckBox11 at top 18,
    // 25 high, ends at 43, where CheckBox10 begins.
    return {
        texts::kMainWindowCaption,
        372,
        294,
        {
            {ControlKind::PageControl,
             "PageControl1",
             nullptr,
             "",
             {1, 3, 352, 280},
             0,
             &PageControl1},
            {ControlKind::Page, "TabSheet2", "PageControl1", "选项设置", {}, 0, nullptr},
            {ControlKind::Page, "TabSheet5", "PageControl1", "热键设置", {}, 1, nullptr},
            {ControlKind::Page, "TabSheet3", "PageControl1", "软件说明", {}, 2, nullptr},

            {ControlKind::GroupBox,
             "GroupBox3",
             "TabSheet2",
             " 选项设置 ",
             {0, 8, 321, 193},
             kNoTabStop,
             nullptr},
            {ControlKind::CheckBox,
             "CheckBox11",
             "GroupBox3",
             "系统静音",
             {16, 18, 137, 25},
             1,
             &options_.CheckBox11},
            {ControlKind::CheckBox,
             "CheckBox10",
             "GroupBox3",
             " 开机自启动",
             {16, 43, 129, 25},
             0,
             &options_.CheckBox10},
            {ControlKind::CheckBox,
             "CheckBox6",
             "GroupBox3",
             "隐藏悬浮类窗口(如迅雷、快车等)",
             {16, 71, 241, 25},
             5,
             &options_.CheckBox6},
            {ControlKind::CheckBox,
             "CheckBox13",
             "GroupBox3",
             "执行隐藏后自动打开:",
             {16, 96, 169, 33},
             2,
             &options_.CheckBox13},
            {ControlKind::RadioButton,
             "RadioButton6",
             "GroupBox3",
             "文件",
             {30, 128, 49, 25},
             6,
             &options_.RadioButton6},
            {ControlKind::ReadOnlyEdit,
             "Edit1",
             "GroupBox3",
             "",
             {80, 130, 193, 21},
             3,
             &options_.Edit1},
            {ControlKind::Button,
             "Button1",
             "GroupBox3",
             "浏览",
             {275, 129, 41, 24},
             4,
             &options_.Button1},
            {ControlKind::RadioButton,
             "RadioButton7",
             "GroupBox3",
             "网页  http://",
             {30, 157, 91, 25},
             7,
             &options_.RadioButton7},
            {ControlKind::Edit, "Edit2", "GroupBox3", "", {116, 158, 157, 21}, 8, &options_.Edit2},

            {ControlKind::GroupBox,
             "GroupBox5",
             "TabSheet5",
             " 键盘 ",
             {8, 8, 305, 105},
             kNoTabStop,
             nullptr},
            {ControlKind::RadioButton,
             "RadioButton8",
             "GroupBox5",
             "使用默认键( ESC )",
             {16, 24, 145, 25},
             0,
             &hotkey_.RadioButton8},
            {ControlKind::RadioButton,
             "RadioButton9",
             "GroupBox5",
             "自定义热键",
             {16, 48, 89, 25},
             1,
             &hotkey_.RadioButton9},
            {ControlKind::Edit,
             "Edit4",
             "GroupBox5",
             "",
             {104, 48, 113, 21},
             kNoTabStop,
             &hotkey_.Edit4},
            {ControlKind::Label,
             "Label6",
             "GroupBox5",
             "注意: 避免与系统热键冲突,如Ctrl+A, Ctrl+C等",
             {34, 76, 263, 21},
             kNoTabStop,
             nullptr},
            {ControlKind::GroupBox,
             "GroupBox6",
             "TabSheet5",
             " 鼠标 ",
             {8, 128, 305, 65},
             kNoTabStop,
             nullptr},
            {ControlKind::RadioButton,
             "RadioButton10",
             "GroupBox6",
             "使用默认键(中键单击)",
             {16, 16, 177, 25},
             0,
             &hotkey_.RadioButton10},

            {ControlKind::Memo, "Memo1", "TabSheet3", AboutText(), {8, 8, 313, 241}, 0, nullptr},
        },
        &PageControl1,
        &focus_,
    };
}

}  // namespace hushpane
