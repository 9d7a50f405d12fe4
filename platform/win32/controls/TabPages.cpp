#include "platform/win32/controls/TabPages.h"

#include <commctrl.h>

namespace hushpane::win32 {

TabPages::TabPages(HWND tabControl, controls::PageControl* model)
    : tabControl_(tabControl), model_(model) {
    if (model_) model_->OnSelectionShown = [this](std::size_t index) { Show(index); };
}

TabPages::~TabPages() {
    if (model_) model_->OnSelectionShown = nullptr;
}

void TabPages::AddTab(const std::wstring& caption) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption.c_str());
    const int count = TabCtrl_GetItemCount(tabControl_);
    TabCtrl_InsertItem(tabControl_, count, &item);
}

RECT TabPages::Place(const RECT& bounds) {
    // The rows of buttons depend on the width and the font; the display area tells how tall
    // they are.
    MoveWindow(tabControl_, bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, FALSE);
    RECT area{0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
    TabCtrl_AdjustRect(tabControl_, FALSE, &area);
    MoveWindow(tabControl_, bounds.left, bounds.top, bounds.right - bounds.left, area.top, TRUE);
    OffsetRect(&area, bounds.left, bounds.top);
    for (const HWND page : pages_) {
        MoveWindow(page, area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
    }
    return area;
}

void TabPages::AddPage(HWND page) {
    pages_.push_back(page);
}

void TabPages::ShowInitialPage() {
    Show(model_ ? model_->ActivePageIndex() : 0);
}

bool TabPages::Notify(const NMHDR& header) {
    if (header.hwndFrom != tabControl_) return false;
    if (header.code != TCN_SELCHANGE) return true;
    const int selected = TabCtrl_GetCurSel(tabControl_);
    if (selected < 0) return true;
    const auto index = static_cast<std::size_t>(selected);
    // The model shows the page through OnSelectionShown before it raises the hide and show
    // events. Showing its selection once more keeps the tabs in step when it had nothing to
    // change.
    if (model_) model_->SelectPage(index);
    Show(model_ ? model_->ActivePageIndex() : index);
    return true;
}

void TabPages::Show(std::size_t index) {
    if (index >= pages_.size()) return;
    if (TabCtrl_GetCurSel(tabControl_) != static_cast<int>(index)) {
        TabCtrl_SetCurSel(tabControl_, static_cast<int>(index));
    }
    // The new page first, so that the parent's background never shows in between.
    ShowWindow(pages_[index], SW_SHOW);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        if (i != index) ShowWindow(pages_[i], SW_HIDE);
    }
}

}  // namespace hushpane::win32
