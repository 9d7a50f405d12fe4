#pragma once

#include <functional>
#include <vector>

#include "platform/controls/Control.h"

namespace hushpane::controls {

// One page of a page control, with its show and hide events.
struct TabSheet {
    std::function<void()> OnShow;
    std::function<void()> OnHide;
};

// Pages of which one is selected. The selected page shows while the window is visible: the
// first showing of the window shows it, and a change of selection hides the old page before it
// shows the new one. The page control itself is a control of the window that takes the focus.
class PageControl : public Control {
  public:
    using Control::Control;

    void AddPage(TabSheet& page) { pages_.push_back(&page); }

    TabSheet* ActivePage() const { return pages_.empty() ? nullptr : pages_[active_]; }
    std::size_t ActivePageIndex() const { return active_; }
    // The window was shown for the first time.
    void WindowShown();
    // The user or code selects another page.
    void SelectPage(std::size_t index);
    bool IsShowing(const TabSheet& page) const { return windowShown_ && ActivePage() == &page; }

    // The user clicked the tab of a page: the page control takes the focus, so the control
    // that had it sees its exit before any page is hidden or shown, then that page is selected.
    // An exit handler that shows a message cannot stop the change.
    void UserClickTab(std::size_t index) override;

    // Lets the real tab control follow a selection made by code.
    std::function<void(std::size_t index)> OnSelectionShown;

  private:
    std::vector<TabSheet*> pages_;
    std::size_t active_ = 0;
    bool windowShown_ = false;
};

}  // namespace hushpane::controls
