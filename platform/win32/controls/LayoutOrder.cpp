/*
 * Answers questions of order and parentage from the flat list of controls, where a child names its
 * parent. The vectors returned hold pointers into layout.controls, so they are valid only while
 * that list lives and is not changed.
 */
#include "platform/win32/controls/LayoutOrder.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace hushpane::win32 {
namespace {

using controls::ControlKind;
using controls::ControlLayout;

// Null stands for the window itself and matches only null; strcmp must not be given one.
bool SameName(const char* a, const char* b) {
    if (!a || !b) return a == b;
    return std::strcmp(a, b) == 0;
}

// A negative order ranks last: orders 2, -1, 0 come out as 0, 2, -1.
int TabRank(const ControlLayout& control) {
    return control.tabOrder >= 0 ? control.tabOrder : INT_MAX;
}

}  // namespace

std::vector<const ControlLayout*> ChildrenInTabOrder(const controls::WindowLayout& layout,
                                                     const char* parent) {
    std::vector<const ControlLayout*> children;
    for (const ControlLayout& control : layout.controls) {
        if (control.kind != ControlKind::Page && SameName(control.parent, parent)) {
            children.push_back(&control);
        }
    }
    // Stable, so that controls of equal rank, such as all those without an order, stay as listed.
    std::stable_sort(
        children.begin(), children.end(),
        [](const ControlLayout* a, const ControlLayout* b) { return TabRank(*a) < TabRank(*b); });
    return children;
}

std::vector<const ControlLayout*> PagesOf(const controls::WindowLayout& layout,
                                          const char* pageControl) {
    std::vector<const ControlLayout*> pages;
    for (const ControlLayout& control : layout.controls) {
        if (control.kind == ControlKind::Page && SameName(control.parent, pageControl)) {
            pages.push_back(&control);
        }
    }
    return pages;
}

std::size_t ListingOf(const controls::WindowLayout& layout, const ControlLayout& control) {
    // Subtracts addresses, so control must be the element inside this layout's list; a copy of it
    // would give a meaningless number.
    return static_cast<std::size_t>(&control - layout.controls.data());
}

bool CanBeTabStop(ControlKind kind) {
    switch (kind) {
        case ControlKind::GroupBox:
        case ControlKind::Label:
        case ControlKind::Page:
            return false;
        default:
            return true;
    }
}

}  // namespace hushpane::win32
