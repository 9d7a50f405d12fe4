#include "platform/controls/PageControl.h"

namespace hushpane::controls {

void PageControl::WindowShown() {
    if (windowShown_) return;
    windowShown_ = true;
    if (TabSheet* page = ActivePage(); page && page->OnShow) page->OnShow();
}

void PageControl::SelectPage(std::size_t index) {
    if (index >= pages_.size() || index == active_) return;
    TabSheet* old = ActivePage();
    active_ = index;
    if (OnSelectionShown) OnSelectionShown(index);
    if (!windowShown_) return;
    if (old->OnHide) old->OnHide();
    if (pages_[index]->OnShow) pages_[index]->OnShow();
}

void PageControl::UserClickTab(std::size_t index) {
    SetFocus();
    SelectPage(index);
}

}  // namespace hushpane::controls
