#pragma once

#include <vector>

#include "platform/controls/Layout.h"

namespace hushpane::win32 {

// The controls lying directly on parent (null: the window), pages excepted, in Tab order; those
// without a tab stop come last, in the order listed.
std::vector<const controls::ControlLayout*> ChildrenInTabOrder(const controls::WindowLayout& layout,
                                                               const char* parent);

// The pages of a page control, in the order listed.
std::vector<const controls::ControlLayout*> PagesOf(const controls::WindowLayout& layout,
                                                    const char* pageControl);

// Where a control stands in the layout's list: later ones lie on top.
std::size_t ListingOf(const controls::WindowLayout& layout, const controls::ControlLayout& control);

// Group boxes, labels and pages never take the focus, whatever their place in the Tab order.
bool CanBeTabStop(controls::ControlKind kind);

}  // namespace hushpane::win32
