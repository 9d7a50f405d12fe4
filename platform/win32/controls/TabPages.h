#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/controls/PageControl.h"

namespace hushpane::win32 {

// A tab control whose tabs are flat buttons, and the page windows it switches between: the
// selected page shows over the area below the buttons, the others are hidden. The page windows
// are siblings of the tab control, just after it in Tab order, so the keyboard goes from the
// tabs into the page; the tab control is cut down to its rows of buttons so that it never paints
// over them.
class TabPages {
  public:
    // model may be null: the pages then simply follow the tabs.
    TabPages(HWND tabControl, controls::PageControl* model);
    ~TabPages();
    TabPages(const TabPages&) = delete;
    TabPages& operator=(const TabPages&) = delete;

    HWND TabControl() const { return tabControl_; }
    void AddTab(const std::wstring& caption);
    // Places the tab control at bounds (in its parent's client area, with its font already
    // set) and its pages below its buttons; returns the area the pages take.
    RECT Place(const RECT& bounds);
    // The window of the next page, in tab order.
    void AddPage(HWND page);
    // Shows the page the model has selected, or the first.
    void ShowInitialPage();

    // A WM_NOTIFY the window received; true when it came from this tab control.
    bool Notify(const NMHDR& header);

  private:
    void Show(std::size_t index);

    HWND tabControl_;
    controls::PageControl* model_;
    std::vector<HWND> pages_;
};

}  // namespace hushpane::win32
