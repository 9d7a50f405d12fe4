#pragma once

#include <windows.h>

#include <vector>

namespace hushpane::win32 {

// A control and its place in the layout's list.
struct ListedWindow {
    HWND window;
    std::size_t listing;
    // A group box or a page: it lies beneath what overlaps it, wherever it is listed.
    bool container;
};

// Sibling controls are created in Tab order, which is also the order they lie over each other;
// the designer's list says which should be on top where two overlap: the one listed later. Each
// control that lies over a sibling listed after it is cut back by a window region, so that the
// later one shows whole and takes the clicks there. windows: the realised controls in creation
// order, of any parents.
void ClipOverlapsToListing(const std::vector<ListedWindow>& windows);

}  // namespace hushpane::win32
