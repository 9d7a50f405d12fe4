#include "platform/win32/controls/WindowRealisation.h"

#include <commctrl.h>
#include <imm.h>

#include <optional>

#include "platform/win32/Utf.h"
#include "platform/win32/controls/AnsiText.h"
#include "platform/win32/controls/ControlColours.h"
#include "platform/win32/controls/ControlWindows.h"
#include "platform/win32/controls/LayoutOrder.h"
#include "platform/win32/controls/Overlaps.h"

namespace hushpane::win32 {
namespace {

using controls::ControlKind;
using controls::ControlLayout;
using controls::WindowLayout;

// Clear of IDOK and IDCANCEL, which the dialog keys and the window's own menu use.
constexpr int kFirstControlId = 100;

// Edit boxes start with their model's ANSI text; every other control with its UTF-8 caption.
std::wstring InitialText(const ControlLayout& control) {
    if (control.model) {
        if (const std::optional<std::string> own = control.model->OwnAnsiText()) {
            return WidenAnsi(*own);
        }
    }
    return Widen(control.caption);
}

bool IsNavigationKey(WPARAM key) {
    switch (key) {
        case VK_TAB:
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
            return true;
        default:
            return false;
    }
}

bool CanTakeFocus(HWND window) {
    return IsWindow(window) && IsWindowVisible(window) && IsWindowEnabled(window);
}

}  // namespace

WindowRealisation::WindowRealisation(HWND window, HINSTANCE instance, const WindowLayout& layout)
    : window_(window),
      instance_(instance),
      focus_(layout.focus),
      pages_(layout.pages),
      dpi_(WindowDpi(window)),
      face_(ChooseControlFace()),
      fonts_(face_, dpi_),
      nextId_(kFirstControlId) {
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    RealiseChildren(layout, nullptr, window_, {});
    ClipOverlaps();
}

WindowRealisation::~WindowRealisation() {
    // Destroying a control moves the focus and makes its parent hear of it; none of that may
    // reach the half-destroyed realisation.
    detached_ = true;
    for (const auto& pageContainer : pageContainers_) pageContainer->Detach();
    tabPages_.clear();
    while (!realised_.empty()) realised_.pop_back();
}

void WindowRealisation::RealiseChildren(const WindowLayout& layout, const char* parent,
                                        HWND container, const std::vector<POINT>& groupOrigins) {
    for (const ControlLayout* control : ChildrenInTabOrder(layout, parent)) {
        switch (control->kind) {
            case ControlKind::PageControl:
                RealisePageControl(layout, *control, container, groupOrigins);
                break;
            case ControlKind::GroupBox: {
                std::vector<POINT> inner = groupOrigins;
                inner.push_back(POINT{control->bounds.left, control->bounds.top});
                // Its contents take its place in the Tab order; the box itself comes after them,
                // which puts it beneath them.
                RealiseChildren(layout, control->name, container, inner);
                RealiseControl(layout, *control, container, groupOrigins);
                break;
            }
            default:
                RealiseControl(layout, *control, container, groupOrigins);
                break;
        }
    }
}

void WindowRealisation::RealisePageControl(const WindowLayout& layout,
                                           const ControlLayout& pageControl, HWND container,
                                           const std::vector<POINT>& groupOrigins) {
    Placement placement{pageControl.bounds, groupOrigins};
    const SiblingStyle sibling{pageControl.tabOrder >= 0, true, true};
    const HWND tabControl = CreateControlWindow(ControlKind::PageControl, container, instance_,
                                                nextId_++, placement.AtDpi(dpi_), L"", sibling);
    if (!tabControl) return;
    SendMessageW(tabControl, WM_SETFONT,
                 reinterpret_cast<WPARAM>(FontFor(ControlKind::PageControl)), FALSE);
    Adopt(pageControl, ListingOf(layout, pageControl), tabControl, placement);

    // The window's model drives its first page control.
    auto tabs = std::make_unique<TabPages>(tabControl, tabPages_.empty() ? pages_ : nullptr);
    const std::vector<const ControlLayout*> pages = PagesOf(layout, pageControl.name);
    for (const ControlLayout* page : pages) tabs->AddTab(Widen(page->caption));
    const RECT area = tabs->Place(placement.AtDpi(dpi_));
    for (const ControlLayout* page : pages) {
        auto pageContainer = std::make_unique<PageContainer>(
            container, instance_, area, static_cast<ControlMessageSink&>(*this));
        const HWND pageWindow = pageContainer->Window();
        if (!pageWindow) continue;
        pageContainers_.push_back(std::move(pageContainer));
        Adopt(*page, ListingOf(layout, *page), pageWindow, Placement{page->bounds, {}});
        tabs->AddPage(pageWindow);
        RealiseChildren(layout, page->name, pageWindow, {});
    }
    tabs->ShowInitialPage();
    tabPages_.push_back(std::move(tabs));
}

void WindowRealisation::RealiseControl(const WindowLayout& layout, const ControlLayout& control,
                                       HWND container, const std::vector<POINT>& groupOrigins) {
    Placement placement{control.bounds, groupOrigins};
    // Radio buttons in a row on the same parent form one group for the arrow keys.
    const bool followsRadio = !realised_.empty() &&
                              realised_.back().control->Kind() == ControlKind::RadioButton &&
                              GetParent(realised_.back().control->Window()) == container;
    const bool checked = control.model && control.model->Checked();
    // As in dialogs and in the window framework, the Tab key stops only at the checked radio
    // button of a group; the arrow keys reach the others.
    const SiblingStyle sibling{
        control.tabOrder >= 0 && CanBeTabStop(control.kind) &&
            (control.kind != ControlKind::RadioButton || checked),
        !(control.kind == ControlKind::RadioButton && followsRadio),
        control.model ? control.model->Enabled() : true,
    };
    const HWND window = CreateControlWindow(control.kind, container, instance_, nextId_++,
                                            placement.AtDpi(dpi_), InitialText(control), sibling);
    if (!window) return;
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(control.kind)), FALSE);
    if (checked) SendMessageW(window, BM_SETCHECK, BST_CHECKED, 0);
    // The read-only text is never typed into; no input method pops up over it.
    if (control.kind == ControlKind::Memo) ImmAssociateContext(window, nullptr);
    Adopt(control, ListingOf(layout, control), window, placement);
}

void WindowRealisation::Adopt(const ControlLayout& control, std::size_t listing, HWND window,
                              Placement placement) {
    realised_.push_back(
        Realised{control.name ? control.name : "",
                 std::make_unique<RealControl>(window, control.kind, control.model, focus_),
                 std::move(placement), listing});
}

void WindowRealisation::ClipOverlaps() const {
    std::vector<ListedWindow> windows;
    for (const Realised& realised : realised_) {
        const ControlKind kind = realised.control->Kind();
        windows.push_back(ListedWindow{realised.control->Window(), realised.listing,
                                       kind == ControlKind::GroupBox || kind == ControlKind::Page});
    }
    ClipOverlapsToListing(windows);
}

HFONT WindowRealisation::FontFor(ControlKind kind) const {
    return kind == ControlKind::Memo ? fonts_.memo.get() : fonts_.controls.get();
}

bool WindowRealisation::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (detached_) return false;
    switch (message) {
        case WM_COMMAND: {
            const Realised* from = Find(reinterpret_cast<HWND>(lParam));
            if (!from) return false;
            from->control->Notify(HIWORD(wParam));
            result = 0;
            return true;
        }
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            for (const auto& tabs : tabPages_) {
                if (tabs->Notify(*header)) {
                    result = 0;
                    return true;
                }
            }
            return false;
        }
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC: {
            const Realised* from = Find(reinterpret_cast<HWND>(lParam));
            if (!from) return false;
            result = reinterpret_cast<LRESULT>(
                PrepareControlColours(from->control->Kind(), reinterpret_cast<HDC>(wParam)));
            return true;
        }
        case WM_SHOWWINDOW:
            // The first showing of the window shows the selected page; the window's own
            // handling goes on.
            if (wParam && pages_) pages_->WindowShown();
            return false;
        case WM_ACTIVATE:
            if (!Activate(wParam)) return false;
            result = 0;
            return true;
        case WM_DPICHANGED:
            ChangeDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            result = 0;
            return true;
        default:
            return false;
    }
}

bool WindowRealisation::TranslateNavigationKey(MSG& msg) {
    // Only these keys: the dialog manager would also turn Enter and Esc into commands for the
    // window, and the edit boxes' key events must see those keys.
    if (detached_ || msg.message != WM_KEYDOWN || !IsNavigationKey(msg.wParam)) return false;
    if (msg.hwnd != window_ && !IsChild(window_, msg.hwnd)) return false;
    return IsDialogMessageW(window_, &msg) != FALSE;
}

HWND WindowRealisation::ControlWindow(std::string_view name) const {
    for (const Realised& realised : realised_) {
        if (realised.name == name) return realised.control->Window();
    }
    return nullptr;
}

const WindowRealisation::Realised* WindowRealisation::Find(HWND window) const {
    if (!window) return nullptr;
    for (const Realised& realised : realised_) {
        if (realised.control->Window() == window) return &realised;
    }
    return nullptr;
}

bool WindowRealisation::Activate(WPARAM wParam) {
    if (LOWORD(wParam) == WA_INACTIVE) {
        const HWND focus = GetFocus();
        if (focus && IsChild(window_, focus)) savedFocus_ = focus;
        return false;
    }
    // Minimised: there is nothing to type into.
    if (HIWORD(wParam)) return false;
    // As in a dialog, the control that had the focus gets it back, or else the first one.
    // Left to itself, the window would take the focus and keep it from every control.
    HWND target = savedFocus_;
    if (!target || !IsChild(window_, target) || !CanTakeFocus(target)) {
        target = GetNextDlgTabItem(window_, nullptr, FALSE);
    }
    if (!target || target == window_) return false;
    SetFocus(target);
    return true;
}

void WindowRealisation::ChangeDpi(UINT dpi, const RECT& suggested) {
    dpi_ = dpi;
    // The old fonts stay alive until every control has let go of them.
    const ControlFonts old = std::move(fonts_);
    fonts_ = ControlFonts(face_, dpi_);
    for (const Realised& realised : realised_) {
        if (const HWND window = realised.control->Window()) {
            SendMessageW(window, WM_SETFONT,
                         reinterpret_cast<WPARAM>(FontFor(realised.control->Kind())), TRUE);
        }
    }
    PlaceAll();
    ClipOverlaps();
    SetWindowPos(window_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowRealisation::PlaceAll() {
    for (const Realised& realised : realised_) {
        const HWND window = realised.control->Window();
        if (!window) continue;
        const RECT bounds = realised.placement.AtDpi(dpi_);
        switch (realised.control->Kind()) {
            case ControlKind::Page:
                // Placed with their tab control.
                break;
            case ControlKind::PageControl:
                for (const auto& tabs : tabPages_) {
                    if (tabs->TabControl() == window) tabs->Place(bounds);
                }
                break;
            default:
                MoveWindow(window, bounds.left, bounds.top, bounds.right - bounds.left,
                           bounds.bottom - bounds.top, TRUE);
                break;
        }
    }
}

}  // namespace hushpane::win32
